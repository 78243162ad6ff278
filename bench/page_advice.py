#!/usr/bin/python3
"""The advisor in the page, measured in headless Chromium: the time from a press of the Advice
button at the first "Action:" of a game of four (seed 7, the norm of 3 zorets, the human
starting) to the advisor's line in the live region,
at the default budget, for a number of presses (each weighs the same playouts again), their median
and worst. The web build (build/web/zoret.html) must be there. Figures, not a test: nothing is
judged.

  bench/page_advice.py [--page build/web/zoret.html] [--presses 10]
"""

import argparse
import os
import statistics
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
import app_test  # noqa: E402
import page_test  # noqa: E402
from page_test import wait_until  # noqa: E402

# Four players, the fixed seed 7, the norm, the key after the deal.
SETUP = "4\ry\r7\r\r "

# Presses Advice and notes when the advisor's line is said, in the page's own clock.
PRESS = """
const words = document.getElementById('words');
window.adviceTook = null;
const started = performance.now();
const seen = new MutationObserver(() => {
  if ([...words.querySelectorAll('p')].some(p => p.textContent.startsWith('Best: '))) {
    seen.disconnect();
    window.adviceTook = performance.now() - started;
  }
});
seen.observe(words, { childList: true, subtree: true });
document.getElementById('advice').click();
"""


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    parser.add_argument("--page", default=os.path.join(root, "build", "web", "zoret.html"))
    parser.add_argument("--presses", type=int, default=10)
    args = parser.parse_args()
    app_test.PAGE = os.path.abspath(args.page)
    driver = page_test.open_browser(tempfile.mkdtemp(prefix="zoret-advice-bench-"))
    try:
        app_test.open_page(driver, "file://" + app_test.PAGE)
        for taken, key in enumerate(SETUP):
            app_test.at_wait(driver, taken)
            page_test.type_key(driver, key)
        if app_test.at_wait(driver, len(SETUP))["question"] != app_test.ACTION:
            raise page_test.Failure("the game does not ask for an action")
        took = []
        for _ in range(args.presses):
            driver.execute_script(PRESS)
            took.append(wait_until("the advice", page_test.STEP_SECONDS, lambda: driver
                                   .execute_script("return window.adviceTook")))
        line = driver.execute_script(app_test.SAID)[-1]
    finally:
        driver.quit()
    print("advice at the first Action: of a game of four in the page: median %.0f ms, worst "
          "%.0f ms over %d presses (%s)" % (statistics.median(took), max(took), len(took), line))
    return 0


if __name__ == "__main__":
    sys.exit(main())
