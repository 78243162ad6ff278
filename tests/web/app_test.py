#!/usr/bin/python3
"""The page as an app on a phone, end to end in headless Chromium with touch at 390x844:
- a whole game of four played by taps on the panel of choices alone, each button tapped at least
  48x48 CSS pixels, whose last screen equals the native headless program's screenshot after the
  same keys (the keys are those the autoplayer chooses in a native run);
- the panel's Abandon asks first: No leaves the game as it was, Yes abandons it;
- the bar's Advice button, at least 48x48 upright and on its side, says the native program's
  advice and types nothing, and a key during its weighing stops it and reaches the game;
- the screen wake lock, held during a game and let go at the set-up and at the game's end, let
  go when the page is hidden and taken again when it is shown;
- axe-core finds no violation on the title, at "Action:", with the help open, with where things
  stand shown and with a hint and the advice shown, at 390x844 with touch and at 1280x960;
- the folder for a web server, served on 127.0.0.1: Chromium's installability check finds no
  error, and with the server stopped and the network cut a reload still opens the game.

Exit status: 0 passed, 1 failed, 77 skipped (the browser tools or axe-core are not installed).
"""

import argparse
import functools
import http.server
import os
import subprocess
import sys
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import page_test  # noqa: E402
from page_test import Failure, wait_until, hook, touch, ENTER  # noqa: E402

# Where scripts/install-deps.sh --test puts axe-core (npm's global folder).
AXE_PATHS = ["/usr/lib/node_modules/axe-core/axe.min.js",
             "/usr/local/lib/node_modules/axe-core/axe.min.js"]
LEAST_TARGET = 48
# The set-up of the game by the panel: four players, the fixed seed 7, a target of one zoret.
SETUP = "4\ry\r7\r1\r"
STEP_SECONDS = 60

# The questions as the game numbers them (platform/hosts/host.h).
ANY_KEY, PLAYER_COUNT, FIXED_SEED, SEED_NUMBER, TARGET, ACTION, TRADE_CARDS, CARD_COUNT, \
    CARD_NUMBER, GOING_ON, BONUS, ORDER, ANOTHER_GAME = range(1, 14)
ACTION_NAMES = {"t": "Trade", "b": "Buy", "l": "Leap", "d": "Draw", "f": "Flip", "p": "Pass",
                "q": "Abandon"}


def build_site(source, make_icons):
    jobs = str(max(1, min(4, os.cpu_count() or 1)))
    page_test.run(["cmake", "--preset", "web", "-DZORET_MAKE_ICONS=" + make_icons], source,
                  page_test.BUILD_SECONDS)
    page_test.run(["cmake", "--build", "--preset", "web", "-j", jobs], source,
                  page_test.BUILD_SECONDS)
    site = os.path.join(source, "build", "web", "site")
    for name in ("index.html", "sw.js", "zoret.webmanifest", "icons/zoret-512.png",
                 "icons/zoret-maskable-512.png"):
        if not os.path.isfile(os.path.join(site, name)):
            raise Failure("the web build wrote no " + os.path.join(site, name))
    return os.path.join(source, "build", "web", "zoret.html"), site


def phone(driver, width=390, height=844, touch_screen=True):
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": width, "height": height, "deviceScaleFactor": 3,
                            "mobile": touch_screen})
    driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                           {"enabled": touch_screen, "maxTouchPoints": 1})


def open_page(driver, url):
    """The page opened with its storage emptied, so that it finds no game that another part of
    the test left."""
    driver.get(url)
    driver.execute_script("localStorage.clear()")
    driver.refresh()
    wait_until("the page's game to start", page_test.PAGE_SECONDS,
               lambda: (hook(driver) or {}).get("waits"))


def at_wait(driver, taken):
    """The hook once the game has taken `taken` keys and sleeps in a wait for a key."""
    try:
        return page_test.wait_for_key_wait(driver, taken)
    except Failure as failure:
        first = hook(driver)
        time.sleep(1)
        raise Failure("%s; the page is at %r, then %r" % (failure, first, hook(driver)))


# The panel's buttons: their visible text, accessible name and box.
PANEL = """
return [...document.querySelectorAll('#panel button')].map(b => {
  const r = b.getBoundingClientRect();
  return {text: b.textContent.replace(/\\s+/g, ' ').trim(), name: b.getAttribute('aria-label'),
          x: r.left + r.width / 2, y: r.top + r.height / 2, width: r.width, height: r.height,
          used: b.classList.contains('used')};
});
"""


def tap_button(driver, where, matches, what):
    """A touch tap on the button of `where` ("#panel" or another selector) that `matches`
    (a function of its description); it must be at least 48x48."""
    buttons = driver.execute_script(PANEL.replace("#panel button", where + " button"))
    found = [b for b in buttons if matches(b)]
    if not found:
        raise Failure("no button for %s among %r" % (what, [b["text"] for b in buttons]))
    button = found[0]
    if button["width"] < LEAST_TARGET or button["height"] < LEAST_TARGET:
        raise Failure("the button %r is %.1fx%.1f, under %dx%d" % (
            button["text"], button["width"], button["height"], LEAST_TARGET, LEAST_TARGET))
    touch(driver, button["x"], button["y"])
    return button


def named(text):
    return lambda b: b["text"] == text


def autoplayed_keys(zoret, folder):
    """The keys the autoplayer types for the human in a native run of the set-up, to the offer of
    another game, as the recording writes them."""
    recording = os.path.join(folder, "autoplay.rec")
    done = subprocess.run([zoret, "--headless", "--autoplay", "--keys-text",
                           SETUP.replace("\r", "\\n"), "--record", recording],
                          timeout=page_test.NATIVE_SECONDS, stdout=subprocess.DEVNULL)
    if done.returncode != 0:
        raise Failure("the autoplayed game ended with status %d" % done.returncode)
    keys = []
    with open(recording, encoding="ascii") as f:
        for line in f:
            if line.startswith("key "):
                keys.append(line[4:].rstrip("\n").encode().decode("unicode_escape"))
    return "".join(keys)


def panel_step(keys, at, question):
    """How the panel types the keys from `at` at `question`: the button's test and its
    description, and how many keys it types."""
    key = keys[at]
    if question == ACTION and key in ACTION_NAMES:
        return named(ACTION_NAMES[key]), ACTION_NAMES[key], 1
    if key == ENTER:
        return named("Enter"), "Enter", 1
    if question in (TRADE_CARDS, CARD_NUMBER) and (key.isdigit() or key == ","):
        end = at + 1
        while end < len(keys) and keys[end].isdigit():
            end += 1
        slot = keys[at:end].lstrip(",")
        if slot == "0":
            return named("0"), "0", 1
        return (lambda b: b["text"].endswith("slot " + slot)), "slot " + slot, end - at
    if question == ORDER and key.isdigit():
        position = "10" if key == "0" else key
        return (lambda b: b["text"].endswith("position " + position)), "position " + position, 1
    if question in (GOING_ON, BONUS, ANOTHER_GAME) and key in "yn":
        return named("Yes" if key == "y" else "No"), key, 1
    if question == FIXED_SEED and key in "yn" and keys[at + 1:at + 2] == ENTER:
        return named("Yes" if key == "y" else "No"), key, 2
    if question == ANY_KEY and key == " ":
        return named("Go on"), "Go on", 1
    if key.isdigit():
        return named(key), key, 1
    raise Failure("the panel has no way to type %r at question %d" % (key, question))


def play_by_panel(driver, zoret, folder):
    """A whole game of four by the panel alone; at its end the page's last screen is the native
    program's after the same keys."""
    keys = autoplayed_keys(zoret, folder)
    phone(driver)
    open_page(driver, "file://" + PAGE)
    # The pauses run at no length: the Pace button is the window's F3, which the game never sees.
    for _ in range(2):
        tap_button(driver, "#bar", lambda b: b["text"].startswith("Pace"), "Pace")
    wait_until("the pace none", STEP_SECONDS, lambda: hook(driver)["pace"] == "none")
    taken, taps, awake_seen, last_question, orders_after_order = 0, 0, False, None, 0
    while taken < len(keys):
        state = at_wait(driver, taken)
        if state["playing"] and state["awake"]:
            awake_seen = True
        if state["question"] in (PLAYER_COUNT, FIXED_SEED, SEED_NUMBER, TARGET, ANOTHER_GAME):
            if state["awake"]:
                raise Failure("the screen is kept awake at question %d" % state["question"])
        if state["question"] == ORDER and last_question == ORDER:
            # The positions named already are shown as used.
            orders_after_order += 1
            if not any(b["used"] for b in driver.execute_script(PANEL)):
                raise Failure("the order's panel shows no position as used after one was named")
        matches, what, count = panel_step(keys, taken, state["question"])
        if os.environ.get("ZORET_TEST_TRACE"):
            print("at %d question %d kind %s: %s" % (taken, state["question"], state["kind"],
                                                    what), flush=True)
        tap_button(driver, "#panel", matches, what)
        last_question = state["question"]
        taken += count
        taps += 1
    # The autoplayer's last key is its No to another game, which ends the program.
    if state["question"] != ANOTHER_GAME:
        raise Failure("the autoplayed keys end at question %d, not at the offer of another game"
                      % state["question"])
    if not awake_seen:
        raise Failure("the screen was never kept awake during the game")
    wait_until("the program's end", STEP_SECONDS,
               lambda: not driver.execute_script("return document.getElementById('ended').hidden"))
    if hook(driver)["awake"]:
        raise Failure("the screen is still kept awake after the game")
    png = os.path.join(folder, "game-end.png")
    key_file = os.path.join(folder, "game-keys.txt")
    with open(key_file, "wb") as f:
        f.write(keys.encode("ascii"))
    done = subprocess.run([zoret, "--headless", "--keys", key_file, "--clock", "0",
                           "--screenshot", png], timeout=page_test.NATIVE_SECONDS)
    if done.returncode != 0:
        raise Failure("the native program ended with status %d" % done.returncode)
    palette, native = page_test.read_indexed_png(png)
    page_test.compare(driver, palette, native, 99, folder)
    if not orders_after_order:
        raise Failure("the game never asked for the order of two returned cards")
    print("a game of four by %d taps on the panel, %d keys, ends on the native screen"
          % (taps, len(keys)), flush=True)


def to_action(driver, by_panel=True):
    """A fresh page played to the first "Action:", by the panel or else by the keyboard;
    returns the keys taken."""
    open_page(driver, "file://" + PAGE)
    taken = 0
    while taken < len(SETUP + " "):
        state = at_wait(driver, taken)
        if by_panel:
            matches, what, count = panel_step(SETUP + " ", taken, state["question"])
            tap_button(driver, "#panel", matches, what)
        else:
            page_test.type_key(driver, (SETUP + " ")[taken])
            count = 1
        taken += count
    state = at_wait(driver, taken)
    if state["question"] != ACTION:
        raise Failure("the game asks question %d, not for an action" % state["question"])
    return taken


def check_abandon(driver):
    phone(driver)
    taken = to_action(driver)
    tap_button(driver, "#panel", named("Abandon"), "Abandon")
    asked = driver.execute_script(
        "const d = document.getElementById('abandon'); return d.hidden ? '' : d.textContent;")
    if "Abandon this game?" not in asked:
        raise Failure("Abandon does not ask 'Abandon this game?': %r" % asked)
    tap_button(driver, "#abandon", named("No"), "No")
    time.sleep(0.3)
    state = hook(driver)
    if state["keysTaken"] != taken or state["question"] != ACTION or not state["waiting"]:
        raise Failure("No at 'Abandon this game?' changed the game: %r" % state)
    tap_button(driver, "#panel", named("Abandon"), "Abandon")
    tap_button(driver, "#abandon", named("Yes"), "Yes")
    at_wait(driver, taken + 1)
    text = driver.execute_script("return document.getElementById('words').textContent")
    if "abandoned" not in text:
        raise Failure("Yes at 'Abandon this game?' did not abandon it: %r" % text)
    print("Abandon asks first: No keeps the game, Yes abandons it", flush=True)


def check_hidden(driver):
    """A page hidden during a game lets the wake lock go, and takes it again when shown."""
    phone(driver)
    to_action(driver)
    seen = "return [document.visibilityState, ZoretPage.hook.awake]"
    wait_until("the screen kept awake at 'Action:'", STEP_SECONDS,
               lambda: driver.execute_script(seen) == ["visible", True])
    driver.minimize_window()
    wait_until("the wake lock let go with the page hidden", STEP_SECONDS,
               lambda: driver.execute_script(seen) == ["hidden", False])
    driver.maximize_window()
    wait_until("the wake lock taken again with the page shown", STEP_SECONDS,
               lambda: driver.execute_script(seen) == ["visible", True])
    print("hidden, the page lets the wake lock go, and shown takes it again", flush=True)


# The lines the live region holds.
SAID = "return [...document.querySelectorAll('#words p')].map(p => p.textContent);"
# The keyboard's d, typed from inside the page the moment the live region says how far the
# weighing has come (at its first quarter), so that it surely comes while the weighing is under
# way.
D_WHEN_WEIGHING = """
const words = document.getElementById('words');
const seen = new MutationObserver(() => {
  if ([...words.querySelectorAll('p')].some(p => /^Weighing the choices: [1-9]/.test(p.textContent))) {
    seen.disconnect();
    document.dispatchEvent(new KeyboardEvent('keydown', { key: 'd', bubbles: true }));
  }
});
seen.observe(words, { childList: true, subtree: true });
"""


def native_advice(zoret, keys, folder):
    """The advisor's line that the native program says after `keys` and two F5s."""
    key_file = os.path.join(folder, "advice-keys.txt")
    with open(key_file, "wb") as f:
        f.write((keys + page_test.F5 + page_test.F5).encode("ascii"))
    done = subprocess.run([zoret, "--headless", "--keep-nothing", "--clock", "0", "--speak",
                           "--keys", key_file], capture_output=True, text=True,
                          timeout=page_test.NATIVE_SECONDS)
    lines = [line for line in done.stdout.splitlines() if line.startswith("Best: ")]
    # Status 3: the keys ran out while the game waited for one, as the page does now.
    if done.returncode != 3 or len(lines) != 1:
        raise Failure("the native program gave status %d and the lines %r"
                      % (done.returncode, lines))
    return lines[0]


def check_advice(driver, zoret, folder):
    """The bar's Advice button at "Action:", upright and on its side: it types nothing, the live
    region says the weighing and then the native program's line; a key during the weighing stops
    it, and the game takes the key, leaving the native screen of the same keys."""
    for width, height in ((390, 844), (844, 390)):
        phone(driver, width, height)
        taken = to_action(driver)
        tap_button(driver, "#bar", named("Advice"), "Advice")
        line = native_advice(zoret, SETUP + " ", folder)
        said = wait_until("the advice", STEP_SECONDS, lambda: (lambda lines: lines if lines and
                          lines[-1].startswith("Best: ") else None)(driver.execute_script(SAID)))
        if said[-1] != line:
            raise Failure("at %dx%d the live region says %r, not the native %r"
                          % (width, height, said, line))
        state = hook(driver)
        if state["keysTaken"] != taken or state["question"] != ACTION:
            raise Failure("the Advice button changed the game: %r" % state)
        print("at %dx%d Advice says %r, as the native program does" % (width, height, line),
              flush=True)
    driver.execute_script(D_WHEN_WEIGHING)
    tap_button(driver, "#bar", named("Advice"), "Advice")
    at_wait(driver, taken + 1)
    said = driver.execute_script(SAID)
    if any(line.startswith("Best: ") for line in said):
        raise Failure("the weighing stopped by a key still gave its line: %r" % said)
    keys = SETUP + " d"
    palette, native, _ = page_test.native_screenshot(zoret, keys, folder, 200)
    page_test.compare(driver, palette, native, 200, folder)
    print("a key during the weighing stops it and is the game's: %r" % said[-1], flush=True)


def run_axe(driver, axe, state):
    driver.execute_script(axe)
    found = driver.execute_async_script(
        "const done = arguments[arguments.length - 1];"
        "axe.run(document, {rules: {'label-content-name-mismatch': {enabled: true}}})"
        "  .then(r => done(r.violations.map(v => v.id + ': ' +"
        "    v.nodes.map(n => n.target.join(' ')).join(', '))))"
        "  .catch(e => done(['axe failed: ' + e]));")
    if found:
        raise Failure("axe-core at %s: %s" % (state, "; ".join(found)))


def check_accessibility(driver, axe):
    for width, height, touch_screen in ((390, 844, True), (1280, 960, False)):
        phone(driver, width, height, touch_screen)
        open_page(driver, "file://" + PAGE)
        at_wait(driver, 0)
        run_axe(driver, axe, "the title at %dx%d" % (width, height))
        taken = to_action(driver, touch_screen)
        run_axe(driver, axe, "Action: at %dx%d" % (width, height))
        page_test.type_key(driver, page_test.F1)
        page_test.wait_for_overlay(driver, taken, {"helpPage": 0})
        run_axe(driver, axe, "the help at %dx%d" % (width, height))
        page_test.type_key(driver, page_test.ESCAPE)
        page_test.wait_for_overlay(driver, taken, {"helpPage": -1})
        driver.find_element("id", "describe").click()
        page_test.wait_for_overlay(driver, taken, {"standing": True})
        run_axe(driver, axe, "where things stand at %dx%d" % (width, height))
        # A tap on the picture closes it, as a key does.
        page_test.tap_picture(driver, 100, 150)
        page_test.wait_for_overlay(driver, taken, {"standing": False})
        said = hook(driver)["said"]
        driver.find_element("id", "hint").click()
        wait_until("the hint", STEP_SECONDS, lambda: hook(driver)["said"] > said)
        run_axe(driver, axe, "the hint at %dx%d" % (width, height))
        said = hook(driver)["said"]
        driver.find_element("id", "advice").click()
        wait_until("the advice", STEP_SECONDS, lambda: hook(driver)["said"] > said)
        run_axe(driver, axe, "the advice at %dx%d" % (width, height))
        print("axe-core finds nothing at %dx%d" % (width, height), flush=True)


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def check_installable(driver, site):
    server = http.server.ThreadingHTTPServer(
        ("127.0.0.1", 0), functools.partial(QuietHandler, directory=site))
    thread = threading.Thread(target=server.serve_forever, daemon=True)
    thread.start()
    url = "http://127.0.0.1:%d/" % server.server_address[1]
    try:
        phone(driver)
        open_page(driver, url)
        wait_until("the offline worker to control the page", STEP_SECONDS, lambda:
                   driver.execute_script("return !!navigator.serviceWorker.controller"))
        errors = wait_until("the installability check", STEP_SECONDS, lambda: driver
                            .execute_cdp_cmd("Page.getInstallabilityErrors", {}))
    finally:
        server.shutdown()
        server.server_close()
    if errors.get("installabilityErrors"):
        raise Failure("the served page is not installable: %r" % errors["installabilityErrors"])
    manifest = driver.execute_cdp_cmd("Page.getAppManifest", {})
    if manifest.get("errors"):
        raise Failure("the manifest has errors: %r" % manifest["errors"])
    driver.execute_cdp_cmd("Network.enable", {})
    driver.execute_cdp_cmd("Network.emulateNetworkConditions",
                           {"offline": True, "latency": 0, "downloadThroughput": -1,
                            "uploadThroughput": -1})
    try:
        driver.execute_script("window.zoretBeforeReload = true")
        driver.refresh()
        wait_until("the game to start offline", page_test.PAGE_SECONDS, lambda: driver
                   .execute_script("return !window.zoretBeforeReload && window.ZoretPage &&"
                                   " ZoretPage.hook.waits > 0"))
    finally:
        driver.execute_cdp_cmd("Network.emulateNetworkConditions",
                               {"offline": False, "latency": 0, "downloadThroughput": -1,
                                "uploadThroughput": -1})
    print("the served page is installable and opens offline", flush=True)


PAGE = None


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--source", required=True, help="the project's source folder")
    parser.add_argument("--zoret", required=True, help="the native zoret program")
    parser.add_argument("--make-icons", required=True, help="the native zoret_make_icons")
    args = parser.parse_args()
    page_test.check_tools()
    axe_path = next((p for p in AXE_PATHS if os.path.isfile(p)), None)
    if axe_path is None:
        page_test.skip("axe-core is not installed (npm)")
    with open(axe_path, encoding="utf-8") as f:
        axe = f.read()
    source = os.path.abspath(args.source)
    zoret = os.path.abspath(args.zoret)

    def build():
        global PAGE
        PAGE, site = build_site(source, os.path.abspath(args.make_icons))
        return site

    def steps(driver, folder, site):
        play_by_panel(driver, zoret, folder)
        check_abandon(driver)
        check_hidden(driver)
        check_advice(driver, zoret, folder)
        check_accessibility(driver, axe)
        check_installable(driver, site)
    return page_test.in_browser("zoret-app-test-", build, steps)


if __name__ == "__main__":
    sys.exit(main())
