#!/usr/bin/python3
"""The page on a phone, measured in headless Chromium at 390x844 with 3x pixels and touch:
- tap latency: from the pointer event the page acts on (a panel button's pointerdown, or the
  canvas's pointerup) to the game's next wait, for 30 taps of each kind (the touch held 0 ms),
  their median and worst;
- idle CPU: the share of one core that all of the browser's processes use together over ten
  seconds while the game sits at a blinking wait, against the same browser showing a blank page,
  and against the least that the browser spends on any such change: a bare page whose canvas
  changes the marker's 9x6 pixels as often. Each is the median of three spans, since the
  browser's other processes now and then wake for a while of their own.
The web build (build/web/zoret.html) must be there. Figures, not a test: nothing is judged.

  bench/page_phone.py [--page build/web/zoret.html] [--seconds 10] [--spans 3] [--taps 30]
"""

import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
import page_test  # noqa: E402
from page_test import hook, touch, wait_until  # noqa: E402

TICKS = os.sysconf("SC_CLK_TCK")


def browser_processes(driver):
    """The browser's processes: chromedriver's children and all that they started."""
    driver_pid = driver.service.process.pid
    found, frontier = set(), [driver_pid]
    while frontier:
        parent = frontier.pop()
        try:
            children = subprocess.run(["pgrep", "-P", str(parent)], capture_output=True,
                                      text=True).stdout.split()
        except OSError:
            children = []
        for child in children:
            if int(child) not in found:
                found.add(int(child))
                frontier.append(int(child))
    return found


def cpu_ticks(pids):
    total = 0
    for pid in pids:
        try:
            with open("/proc/%d/stat" % pid) as f:
                fields = f.read().rsplit(")", 1)[1].split()
            total += int(fields[11]) + int(fields[12])
        except (OSError, IndexError, ValueError):
            pass
    return total


def core_share(driver, seconds, spans):
    """The median share of one core over `spans` spans of `seconds` each."""
    shares = []
    for _ in range(spans):
        pids = browser_processes(driver)
        before, started = cpu_ticks(pids), time.monotonic()
        time.sleep(seconds)
        pids |= browser_processes(driver)
        used, span = cpu_ticks(pids) - before, time.monotonic() - started
        shares.append(100.0 * used / TICKS / span)
    return statistics.median(shares)


# The least that a change on the screen at the blinking wait's pace costs the browser: a bare
# page that changes 9x6 pixels of a 640x350 canvas, shown as large and drawn as the game's page
# draws it, every 300 ms.
FLOOR_PAGE = """data:text/html,<!DOCTYPE html><meta name=viewport content='width=device-width'>
<body style='margin:0'><canvas id=c width=640 height=350
 style='width:390px;height:292.5px;image-rendering:pixelated'></canvas><script>
var c = document.getElementById('c');
var x = (c.transferControlToOffscreen ? c.transferControlToOffscreen() : c).getContext('2d');
var lit = false;
setInterval(function () { lit = !lit; x.fillStyle = lit ? '%23ffffff' : '%23000000';
  x.fillRect(320, 206, 9, 6); }, 300);
</script>"""


def phone(driver):
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": 390, "height": 844, "deviceScaleFactor": 3, "mobile": True})
    driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                           {"enabled": True, "maxTouchPoints": 1})


def centre(driver, selector, text):
    return driver.execute_script(
        "const b = [...document.querySelectorAll(arguments[0])]"
        "  .find(b => b.textContent.trim() === arguments[1]);"
        "if (!b) return null; const r = b.getBoundingClientRect();"
        "return [r.left + r.width / 2, r.top + r.height / 2];", selector, text)


def tap_and_time(driver, x, y, taken):
    touch(driver, x, y)
    state = page_test.wait_for_key_wait(driver, taken)
    return state["answeredAt"] - state["inputAt"]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--page", default="build/web/zoret.html")
    parser.add_argument("--seconds", type=float, default=10.0)
    parser.add_argument("--spans", type=int, default=3)
    parser.add_argument("--taps", type=int, default=30)
    args = parser.parse_args()
    page = os.path.abspath(args.page)
    folder = tempfile.mkdtemp(prefix="zoret-page-bench-")
    driver = page_test.open_browser(os.path.join(folder, "profile"))
    try:
        phone(driver)
        driver.get("about:blank")
        time.sleep(2)
        blank = core_share(driver, args.seconds, args.spans)
        driver.get(FLOOR_PAGE)
        time.sleep(2)
        floor = core_share(driver, args.seconds, args.spans)

        driver.get("file://" + page)
        wait_until("the game", 60, lambda: (hook(driver) or {}).get("waits"))
        # The set-up by the panel: four players, the fixed seed 7, the norm.
        taken = 0
        for text, keys in (("4", 1), ("Enter", 1), ("Yes", 2), ("7", 1), ("Enter", 1),
                           ("Enter", 1)):
            page_test.wait_for_key_wait(driver, taken)
            touch(driver, *centre(driver, "#panel button", text))
            taken += keys
        state = page_test.wait_for_key_wait(driver, taken)
        if state["kind"] != "blink":
            raise SystemExit("the game does not blink after the deal: %r" % state)
        time.sleep(1)
        idle = core_share(driver, args.seconds, args.spans)
        touch(driver, *centre(driver, "#panel button", "Go on"))
        taken += 1
        page_test.wait_for_key_wait(driver, taken)

        # At "Action:", Trade and then Enter, which cancels it: by the panel, and by taps on the
        # picture's T rade with the panel's Enter.
        by_panel, by_picture = [], []
        box = driver.execute_script(
            "const r = document.getElementById('screen').getBoundingClientRect();"
            "return [r.left, r.top, r.width, r.height];")
        trade_on_picture = (box[0] + 180.5 * box[2] / 640, box[1] + 331.5 * box[3] / 350)
        for _ in range(args.taps):
            by_panel.append(tap_and_time(driver, *centre(driver, "#panel button", "Trade"),
                                         taken + 1))
            by_panel.append(tap_and_time(driver, *centre(driver, "#panel button", "Enter"),
                                         taken + 2))
            by_picture.append(tap_and_time(driver, *trade_on_picture, taken + 3))
            touch(driver, *centre(driver, "#panel button", "Enter"))
            taken += 4
            page_test.wait_for_key_wait(driver, taken)
    finally:
        driver.quit()
    print("tap to the next wait, panel (pointerdown): median %.1f ms, worst %.1f ms of %d"
          % (statistics.median(by_panel), max(by_panel), len(by_panel)))
    print("tap to the next wait, picture (pointerup): median %.1f ms, worst %.1f ms of %d"
          % (statistics.median(by_picture), max(by_picture), len(by_picture)))
    print("browser CPU, median of %d spans of %.0f s: blank page %.2f%% of a core, a bare canvas"
          " blinking %.2f%% (%.2f points above), blinking wait %.2f%% (%.2f points above)"
          % (args.spans, args.seconds, blank, floor, floor - blank, idle, idle - blank))


if __name__ == "__main__":
    main()
