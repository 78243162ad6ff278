#!/usr/bin/python3
"""The browser page, end to end: builds the web preset, opens build/web/zoret.html from disk in
headless Chromium, types a set-up dialog and a few turns as real key events (and taps on the
panel of choices), names an action and two cards by touch taps on the picture, and at every key or
line wait it reaches compares the canvas, pixel for pixel, with the native headless program's
--screenshot after the keys the taps typed. Through the browser's accessibility tree it checks
the game told in words for a screen reader: the canvas's role and label, and what the live region
says after the deal, after a trade and after F4. It also checks that the page made no network
request, that pinch zoom is left to the browser, and the picture's size on a phone held either
way, and reports the page's CPU use while it waits for a key.

Exit status: 0 passed, 1 failed, 77 skipped (the browser tools are not installed).
"""

import argparse
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import zlib

SKIPPED = 77
WIDTH, HEIGHT = 640, 350

# The keys of the run, in order, each typed or tapped on the panel of choices, with a text that the
# screen then shows where that matters: a set-up dialog (three players, with a typing slip taken
# back, the fixed seed 7, the norm), the key after the deal, at the first "Action:" the help and
# the colour letters opened and closed, a tap on t and a trade cancelled with an empty answer,
# then a pass, a key at each of the computer players' turns, and a draw at the next "Action:".
# With seed 7 the human starts. The page's own keys (F1, the help's Escape, F2, F3) never reach
# the game; for them the entry says what the page shows over the screen instead of a text (F3's
# pace is shown over the picture for a moment, then goes by itself). Then
# a touch tap on T rade, on the cards of slots 3 and 4 and on the panel's Enter trades them; a
# tap on the picture is given with the screen point it touches and the keys it types. The turn
# ends with a key at the second player's trade, and at the next "Action:" F4 opens where things
# stand, which the next key closes. A fourth part names what the live region is checked for then.
ENTER, BACKSPACE, ESCAPE = "\r", "\b", "\x1b"
F1, F2, F3, F4, F5 = "\0\x3b", "\0\x3c", "\0\x3d", "\0\x3e", "\0\x3f"
SCRIPT = [
    ("key", "3", None), ("key", "5", None), ("key", BACKSPACE, None), ("key", ENTER, None),
    ("key", "y", None), ("key", ENTER, None),
    ("key", "7", None), ("key", ENTER, None),
    ("key", ENTER, None),
    ("key", " ", "Action:", "dealt"),
    ("page", F1, {"helpPage": 0}), ("page", ESCAPE, {"helpPage": -1}),
    ("page", F2, {"colourLetters": True}), ("page", F2, {"colourLetters": False}),
    ("tap", "t", "Trading"),
    ("key", ENTER, "Action:"),
    ("key", "p", None), ("key", " ", None), ("key", " ", "Action:"),
    ("key", "d", None),
    ("page", F3, {"pace": "quick", "paceShown": True}),
    ("page", F3, {"pace": "none", "paceShown": True}),
    ("picture", ((180, 331), "t"), "Which 2 cards"),
    ("picture", ((29 * 3 - 11, 18), "3"), None),
    ("picture", ((29 * 4 - 11, 18), ",4"), None),
    ("tap", ENTER, "Going on?", "traded"),
    ("key", "n", None), ("key", " ", "Action:"),
    ("page", F4, {"standing": True}, "standing"), ("page", "x", {"standing": False}),
]
# What the live region says after the trade: the two cards given, by the slots typed, and the
# card picked up, by the picture shown.
TRADE_WORDS = ["3,4: G CO, R CO", "You pick up the O BI"]
LEAST_COMPARED = 3

# Every wait of the test is bounded.
BUILD_SECONDS = 900
PAGE_SECONDS = 60
STEP_SECONDS = 60
NATIVE_SECONDS = 30


class Failure(Exception):
    pass


def skip(reason):
    print("SKIPPED: " + reason + " (scripts/install-deps.sh --test installs what is missing)")
    sys.exit(SKIPPED)


def run(command, cwd, seconds):
    print("+ " + " ".join(command), flush=True)
    try:
        done = subprocess.run(command, cwd=cwd, timeout=seconds)
    except subprocess.TimeoutExpired:
        raise Failure(" ".join(command) + " took longer than %d s" % seconds)
    if done.returncode != 0:
        raise Failure(" ".join(command) + " failed with status %d" % done.returncode)


def build_page(source):
    jobs = str(max(1, min(4, os.cpu_count() or 1)))
    run(["cmake", "--preset", "web"], source, BUILD_SECONDS)
    run(["cmake", "--build", "--preset", "web", "-j", jobs], source, BUILD_SECONDS)
    page = os.path.join(source, "build", "web", "zoret.html")
    if not os.path.isfile(page):
        raise Failure("the web build made no " + page)
    # The page carries the game's licence and the notices of the runtime compiled into it.
    with open(page, encoding="utf-8") as f:
        top = f.read().split("-->", 1)[0]
    for notice in ("Copyright (c) 2026 the Zoret developers", "musl", "Rich Felker", "libc++",
                   "Apache-2.0 WITH LLVM-exception", "The Emscripten Authors"):
        if notice not in top:
            raise Failure("the page's opening comment lacks " + repr(notice))
    return page


# --- The native program's screenshots ----------------------------------------------------------

def read_indexed_png(path):
    """The palette (16 RGB triples) and the 640x350 attributes of the screenshot PNG."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise Failure(path + " is not a PNG")
    at, palette, packed, header = 8, None, b"", None
    while at < len(data):
        (length,) = struct.unpack(">I", data[at:at + 4])
        kind, body = data[at + 4:at + 8], data[at + 8:at + 8 + length]
        at += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"PLTE":
            palette = [tuple(body[i:i + 3]) for i in range(0, len(body), 3)]
        elif kind == b"IDAT":
            packed += body
    if header is None or header[:4] != (WIDTH, HEIGHT, 8, 3) or header[6] != 0 or not palette:
        raise Failure(path + " is not a 640x350 8-bit indexed PNG")
    raw = zlib.decompress(packed)
    rows, previous, stride = [], bytearray(WIDTH), WIDTH + 1
    for y in range(HEIGHT):
        kind, line = raw[y * stride], bytearray(raw[y * stride + 1:(y + 1) * stride])
        for x in range(WIDTH):
            left = line[x - 1] if x else 0
            up, up_left = previous[x], (previous[x - 1] if x else 0)
            if kind == 1:
                line[x] = (line[x] + left) & 0xFF
            elif kind == 2:
                line[x] = (line[x] + up) & 0xFF
            elif kind == 3:
                line[x] = (line[x] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - up_left
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - up_left)
                near = left if pa <= pb and pa <= pc else (up if pb <= pc else up_left)
                line[x] = (line[x] + near) & 0xFF
            elif kind != 0:
                raise Failure(path + " has an unknown row filter")
        rows.append(bytes(line))
        previous = line
    return palette, b"".join(rows)


def native_screenshot(zoret, keys, folder, number):
    key_file = os.path.join(folder, "keys-%02d.txt" % number)
    png = os.path.join(folder, "native-%02d.png" % number)
    with open(key_file, "wb") as f:
        f.write(keys.encode("ascii"))
    command = [zoret, "--headless", "--keys", key_file, "--clock", "0", "--screenshot", png,
               "--dump-text"]
    try:
        done = subprocess.run(command, timeout=NATIVE_SECONDS, stdout=subprocess.PIPE, text=True)
    except subprocess.TimeoutExpired:
        raise Failure("the native program took longer than %d s" % NATIVE_SECONDS)
    # Status 3: the keys ran out while the game waited for one, which is where the page is now.
    if done.returncode != 3:
        raise Failure("the native program ended with status %d, not 3" % done.returncode)
    palette, attributes = read_indexed_png(png)
    return palette, attributes, done.stdout


# --- The browser ---------------------------------------------------------------------------

def open_browser(profile, prefs=None):
    """Headless Chromium with a profile of its own, and the preferences `prefs` when given."""
    from selenium import webdriver
    from selenium.webdriver.chrome.options import Options
    from selenium.webdriver.chrome.service import Service
    options = Options()
    options.binary_location = "/usr/bin/chromium"
    arguments = ["--headless", "--disable-gpu", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update",
                 "--disable-sync", "--user-data-dir=" + profile, "--window-size=1000,800"]
    if os.geteuid() == 0:
        arguments.append("--no-sandbox")  # Chromium refuses to run as root inside its sandbox
    for argument in arguments:
        options.add_argument(argument)
    if prefs:
        options.add_experimental_option("prefs", prefs)
    options.set_capability("goog:loggingPrefs", {"performance": "ALL", "browser": "ALL"})
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    driver.set_page_load_timeout(PAGE_SECONDS)
    driver.set_script_timeout(PAGE_SECONDS)
    return driver


def hook(driver):
    return driver.execute_script("return window.ZoretPage ? ZoretPage.hook : null")


def wait_until(what, seconds, check):
    deadline = time.monotonic() + seconds
    while True:
        found = check()
        if found:
            return found
        if time.monotonic() > deadline:
            raise Failure("gave up after %d s waiting for %s" % (seconds, what))
        time.sleep(0.05)


def wait_for_key_wait(driver, taken):
    """Waits until the game has taken `taken` keys and sleeps in a wait that needs another."""
    def ready():
        state = hook(driver)
        if state and state["keysTaken"] == taken and state["waiting"] and \
                state["kind"] != "pause":
            return state
        return None
    return wait_until("the game to take key %d and wait for the next" % taken, STEP_SECONDS,
                      ready)


def wait_for_overlay(driver, taken, shows):
    """Waits until the page shows `shows` over the screen, the game still asleep in its wait
    with `taken` keys taken."""
    def ready():
        state = hook(driver)
        if state and state["keysTaken"] == taken and state["waiting"] and \
                all(state[name] == value for name, value in shows.items()):
            return state
        return None
    return wait_until("the page to show %s" % shows, STEP_SECONDS, ready)


# The canvas's backing store, each pixel mapped through the palette to the first attribute of
# its colour ("?" for a colour that is not in the palette), as one hex digit per pixel.
READ_CANVAS = """
const palette = arguments[0];
const canvas = document.getElementById('screen');
if (canvas.width !== 640 || canvas.height !== 350) return 'size ' + canvas.width + 'x' + canvas.height;
const rgba = ZoretPage.readPicture();
const byColour = new Map();
for (let a = palette.length - 1; a >= 0; a--) {
  byColour.set((palette[a][0] << 16) | (palette[a][1] << 8) | palette[a][2], a.toString(16));
}
const out = new Array(640 * 350);
for (let i = 0; i < out.length; i++) {
  const colour = (rgba[i * 4] << 16) | (rgba[i * 4 + 1] << 8) | rgba[i * 4 + 2];
  out[i] = byColour.get(colour) || '?';
}
return out.join('');
"""


def differing_pixels(driver, palette, native):
    """The canvas read through the palette, the native screenshot's attributes taken to the
    first attribute of their colour, and the pixels where the two differ."""
    canvas = driver.execute_script(READ_CANVAS, [list(c) for c in palette])
    if len(canvas) != WIDTH * HEIGHT:
        raise Failure("cannot read the canvas: " + canvas[:80])
    first = {}
    for a, colour in enumerate(palette):
        first.setdefault(colour, a)
    expected = "".join("%x" % first[palette[a]] for a in native)
    if canvas == expected:
        return canvas, expected, []
    return canvas, expected, [i for i in range(len(canvas)) if canvas[i] != expected[i]]


def compare(driver, palette, native, number, folder):
    canvas, expected, wrong = differing_pixels(driver, palette, native)
    if not wrong:
        return
    x, y = wrong[0] % WIDTH, wrong[0] // WIDTH
    with open(os.path.join(folder, "page-%02d.txt" % number), "w") as f:
        for row in range(HEIGHT):
            f.write(canvas[row * WIDTH:(row + 1) * WIDTH] + "\n")
    raise Failure("screen %d: %d pixels differ from the native screenshot, the first at (%d, %d): "
                  "page %s, native %s (files kept in %s)"
                  % (number, len(wrong), x, y, canvas[wrong[0]], expected[wrong[0]], folder))


# --- The game told in words -----------------------------------------------------------------

def accessibility_tree(driver):
    driver.execute_cdp_cmd("Accessibility.enable", {})
    return driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]


def ax_text(node, field):
    return (node.get(field) or {}).get("value")


def ax_property(node, name):
    for item in node.get("properties", []):
        if item["name"] == name:
            return item["value"].get("value")
    return None


def live_region_lines(nodes):
    """The lines of the page's polite live region as a screen reader reads them, or None when
    the page has no such region."""
    by_id = {node["nodeId"]: node for node in nodes}
    regions = [node for node in nodes if ax_property(node, "live") == "polite"
               and not node.get("ignored")]
    if not regions:
        return None
    lines = []

    def walk(node):
        if ax_text(node, "role") == "StaticText":
            lines.append(ax_text(node, "name"))
            return
        for child in node.get("childIds", []):
            if child in by_id:
                walk(by_id[child])
    walk(regions[0])
    return lines


def native_words(zoret, keys, folder, number):
    """What the native program says with --speak after the same keys."""
    key_file = os.path.join(folder, "words-%02d.txt" % number)
    with open(key_file, "wb") as f:
        f.write(keys.encode("ascii"))
    command = [zoret, "--headless", "--keys", key_file, "--clock", "0", "--speak"]
    try:
        done = subprocess.run(command, timeout=NATIVE_SECONDS, stdout=subprocess.PIPE, text=True)
    except subprocess.TimeoutExpired:
        raise Failure("the native program took longer than %d s" % NATIVE_SECONDS)
    if done.returncode != 3:
        raise Failure("the native program ended with status %d, not 3" % done.returncode)
    return done.stdout.splitlines()


def check_words(driver, what, zoret, keys, folder, number):
    nodes = accessibility_tree(driver)
    lines = live_region_lines(nodes)
    if lines is None:
        raise Failure("the page has no polite live region")
    if what == "dealt":
        screens = [node for node in nodes if ax_text(node, "role") == "application"]
        if [ax_text(node, "name") for node in screens] != ["The Zoret game screen"]:
            raise Failure("the canvas is not one application named The Zoret game screen: %r"
                          % [ax_text(node, "name") for node in screens])
    elif what == "traded":
        missing = [line for line in TRADE_WORDS if line not in lines]
        if missing:
            raise Failure("after the trade the live region lacks %r: %r" % (missing, lines))
    elif what == "standing":
        # The hand as YOUR CARDS shows it, slot by slot, is the one the native program tells at
        # F4 after the same keys; the question is the "Action:" the page waits at.
        hands = [line for line in native_words(zoret, keys, folder, number)
                 if line.startswith("YOUR CARDS shows your hand: ")]
        if not hands or not lines or lines[0] != hands[-1]:
            raise Failure("after F4 the live region says %r, not the native hand %r"
                          % (lines[:1], hands[-1:]))
        if not lines[0].startswith("YOUR CARDS shows your hand: 1 ") or \
                not lines[-1].startswith("The game asks for an action"):
            raise Failure("after F4 the live region says %r" % lines)
    print("the live region says %r" % lines[:3], flush=True)


def type_key(driver, key):
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.keys import Keys
    named = {ENTER: Keys.ENTER, BACKSPACE: Keys.BACKSPACE, ESCAPE: Keys.ESCAPE, F1: Keys.F1,
             F2: Keys.F2, F3: Keys.F3, F4: Keys.F4}
    ActionChains(driver).send_keys(named.get(key, key)).perform()


def touch(driver, x, y):
    """A tap of one finger at the page's point (x, y)."""
    point = {"x": x, "y": y}
    driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchStart",
                                                         "touchPoints": [point]})
    driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})


# The panel's button that types each key of the script.
PANEL_NAMES = {"t": "Trade", ENTER: "Enter"}


def tap_key(driver, key):
    """A touch tap on the panel of choices' button for `key`."""
    name = PANEL_NAMES[key]
    box = driver.execute_script(
        "const b = [...document.querySelectorAll('#panel button')]"
        "  .find(b => b.textContent.trim() === arguments[0]);"
        "if (!b) return null; const r = b.getBoundingClientRect();"
        "return [r.left + r.width / 2, r.top + r.height / 2];", name)
    if not box:
        raise Failure("the panel of choices has no button " + name)
    touch(driver, box[0], box[1])


def tap_picture(driver, x, y):
    """A touch tap on the canvas where it shows screen pixel (x, y)."""
    box = driver.execute_script(
        "const r = document.getElementById('screen').getBoundingClientRect();"
        "return [r.left, r.top, r.width, r.height];")
    touch(driver, box[0] + (x + 0.5) * box[2] / WIDTH, box[1] + (y + 0.5) * box[3] / HEIGHT)


# The viewport rules that would keep a phone from zooming in: the viewport meta's, and any
# element whose touch-action leaves out the pinch.
ZOOM_BLOCKERS = """
const found = [];
const meta = document.querySelector('meta[name=viewport]');
const content = meta ? meta.content.replace(/\\s/g, '').toLowerCase() : '';
if (content.includes('user-scalable=no') || content.includes('user-scalable=0')) found.push(content);
if (/maximum-scale=1(\\.0*)?(,|$)/.test(content)) found.push(content);
for (const element of document.querySelectorAll('*')) {
  const action = getComputedStyle(element).touchAction;
  if (action === 'none' || /^pan-(x|y|left|right|up|down)$/.test(action)) {
    found.push(element.tagName + (element.id ? '#' + element.id : '') + ': ' + action);
  }
}
return found;
"""


def check_phone_layout(driver):
    """The picture on a phone: at 844x390 (landscape) at least 390 CSS pixels tall, the panel
    beside it; at 390x844 (portrait) the full width, the panel below it; and zoom allowed."""
    blockers = driver.execute_script(ZOOM_BLOCKERS)
    if blockers:
        raise Failure("the page keeps pinch zoom from working: " + "; ".join(blockers))
    measure = ("const c = document.getElementById('screen').getBoundingClientRect();"
               "const k = document.getElementById('side').getBoundingClientRect();"
               "return [c.left, c.top, c.width, c.height, k.left, k.top, innerWidth, innerHeight];")
    for width, height in ((844, 390), (390, 844)):
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                               {"width": width, "height": height, "deviceScaleFactor": 3,
                                "mobile": True})
        def settled():
            found = driver.execute_script(measure)
            return found if found[6] == width and found[7] == height else None
        left, top, shown_width, shown_height, keys_left, keys_top, _, _ = wait_until(
            "the page at %dx%d" % (width, height), STEP_SECONDS, settled)
        time.sleep(0.3)
        left, top, shown_width, shown_height, keys_left, keys_top, _, _ = \
            driver.execute_script(measure)
        landscape = width > height
        if landscape and (shown_height < height - 0.5 or keys_left < left + shown_width - 0.5):
            raise Failure("at %dx%d the picture is %.1fx%.1f with the keys at x = %.1f"
                          % (width, height, shown_width, shown_height, keys_left))
        if not landscape and (shown_width < width - 0.5 or keys_top < top + shown_height - 0.5):
            raise Failure("at %dx%d the picture is %.1fx%.1f with the keys at y = %.1f"
                          % (width, height, shown_width, shown_height, keys_top))
        print("at %dx%d the picture is %.1fx%.1f CSS pixels" % (width, height, shown_width,
                                                               shown_height), flush=True)
    driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})


def report_idle_cpu(driver):
    """The main thread's busy time over two seconds of a key wait; reported, not judged."""
    driver.execute_cdp_cmd("Performance.enable", {})

    def busy():
        metrics = driver.execute_cdp_cmd("Performance.getMetrics", {})["metrics"]
        return {m["name"]: m["value"] for m in metrics}
    before = busy()
    started = time.monotonic()
    time.sleep(2.0)
    after = busy()
    span = time.monotonic() - started
    task = after.get("TaskDuration", 0) - before.get("TaskDuration", 0)
    script = after.get("ScriptDuration", 0) - before.get("ScriptDuration", 0)
    print("page CPU at a key wait: %.1f ms of tasks (%.1f ms of script) in %.1f s, %.2f%%"
          % (task * 1000, script * 1000, span, 100 * task / span), flush=True)


def requests_made(driver, page_url):
    """What the page asked for beyond itself and the data: addresses that it carries inside,
    and any request at all to a network address."""
    outside = []
    for entry in driver.get_log("performance"):
        message = json.loads(entry["message"])["message"]
        if message.get("method") != "Network.requestWillBeSent":
            continue
        url = message["params"]["request"]["url"]
        by_page = message["params"].get("documentURL") == page_url
        networked = url.split(":", 1)[0] in ("http", "https", "ws", "wss", "ftp")
        if url != page_url and not url.startswith("data:") and (by_page or networked):
            outside.append(url)
    return outside


def play(driver, page, zoret, folder):
    page_url = "file://" + page
    # A touch screen, whose coarse pointer brings up the panel of choices.
    driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                           {"enabled": True, "maxTouchPoints": 1})
    driver.get_log("performance")  # what the browser's blank first tab asked for is not ours
    driver.get(page_url)
    wait_until("the page's game to start", PAGE_SECONDS, lambda: hook(driver))
    keys, taken, compared, cpu_reported = "", 0, 0, False
    for number, entry in enumerate(SCRIPT, start=1):
        how, key, shows = entry[:3]
        words = entry[3] if len(entry) > 3 else None
        typed = key
        if how == "tap":
            tap_key(driver, key)
        elif how == "picture":
            (x, y), typed = key
            tap_picture(driver, x, y)
        else:
            type_key(driver, key)
        # The native program takes the page's own keys out as the page does, so it gets them too.
        keys += typed
        if how == "page":
            wait_for_overlay(driver, taken, shows)
            palette, native, _ = native_screenshot(zoret, keys, folder, number)
            over = shows.get("helpPage", -1) >= 0 or shows.get("colourLetters", False) or \
                shows.get("standing", False) or shows.get("paceShown", False)
            if over:
                if not differing_pixels(driver, palette, native)[2]:
                    raise Failure("screen %d: nothing is shown over the game's screen" % number)
            else:
                compare(driver, palette, native, number, folder)
            if shows.get("paceShown", False):
                # The pace just set goes from the picture by itself after a moment.
                wait_until("the pace to go from the picture", STEP_SECONDS,
                           lambda: not hook(driver)["paceShown"])
                compare(driver, palette, native, number, folder)
            print("screen %d: after %r the page shows %s over the game, which took no key"
                  % (number, keys, shows), flush=True)
            if words:
                check_words(driver, words, zoret, keys, folder, number)
            continue
        taken += len(typed)
        state = wait_for_key_wait(driver, taken)
        if state["kind"] == "blink":
            continue  # the marker comes and goes; the native screenshot would hold it lit
        if state["kind"] == "key" and not cpu_reported:
            report_idle_cpu(driver)
            cpu_reported = True
        palette, native, text = native_screenshot(zoret, keys, folder, number)
        if shows is not None and shows not in text:
            raise Failure("after %r the screen does not show %r" % (keys, shows))
        compare(driver, palette, native, number, folder)
        compared += 1
        print("screen %d (%s wait after %r) equals the native screenshot" % (
            number, state["kind"], keys), flush=True)
        if words:
            check_words(driver, words, zoret, keys, folder, number)
    if compared < LEAST_COMPARED:
        raise Failure("only %d screens were compared" % compared)
    check_phone_layout(driver)
    outside = requests_made(driver, page_url)
    if outside:
        raise Failure("the page made network requests: " + ", ".join(outside[:5]))
    print("the page made no network request", flush=True)


def check_tools():
    """Skips the test when the browser tools are not installed."""
    for tool, package in (("emcc", "emscripten"), ("chromium", "chromium"),
                          ("chromedriver", "chromium-driver")):
        if shutil.which(tool) is None:
            skip(tool + " is not installed (Debian package " + package + ")")
    try:
        import selenium  # noqa: F401
    except ImportError:
        skip("Selenium is not installed (Debian package python3-selenium)")


def in_browser(prefix, build, steps, prefs=None):
    """Runs build() and then steps(driver, folder, built) in a fresh headless Chromium (with the
    preferences `prefs` when given), with a folder of its own for the files; returns the exit
    status, 0 passed or 1 failed."""
    folder = tempfile.mkdtemp(prefix=prefix)
    driver = None
    try:
        built = build()
        driver = open_browser(os.path.join(folder, "profile"), prefs)
        steps(driver, folder, built)
    except Failure as failure:
        print("FAILED: " + str(failure), flush=True)
        if driver is not None:
            for entry in driver.get_log("browser"):
                print("browser: " + entry["message"][:300])
        return 1
    finally:
        if driver is not None:
            driver.quit()
    shutil.rmtree(folder, ignore_errors=True)
    print("passed")
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--source", required=True, help="the project's source folder")
    parser.add_argument("--zoret", required=True, help="the native zoret program")
    args = parser.parse_args()
    check_tools()
    source = os.path.abspath(args.source)
    zoret = os.path.abspath(args.zoret)
    return in_browser("zoret-page-test-", lambda: build_page(source),
                      lambda driver, folder, page: play(driver, page, zoret, folder))


if __name__ == "__main__":
    sys.exit(main())
