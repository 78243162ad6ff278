#!/usr/bin/python3
"""What the page keeps in the browser's own storage, end to end in headless Chromium (a fresh
profile, the page opened from disk):
- a game played a few turns with the pace, the colour letters and the key row changed, then the
  page reloaded: the page asks whether to carry on, its panel's Carry on does, and the picture is
  the one before the reload; the settings are as they were left;
- reloaded again, the panel's New game starts anew and the left game is in the record and on
  the help's last page;
- a second tab while the first plays: it asks nothing, plays unkept and says so once, in its title
  and in words, and the first tab's kept game is left as it was;
- a kept game that cannot be read, or that no longer reaches the screen it was left at, and a
  record that cannot be read are moved aside to a key that says so, with one line saying so, and
  the game starts fresh;
- in a browser that gives the page no storage, the game plays unkept and the page says so once.

Exit status: 0 passed, 1 failed, 77 skipped (the browser tools are not installed).
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import page_test  # noqa: E402
from page_test import Failure, wait_until, hook, touch, type_key, F1, F2, F3  # noqa: E402

STEP_SECONDS = 60
# The game's first question, at the title: how many players.
PLAYER_COUNT = 2
KEPT = "zoret/game-in-progress.rec"
RECORD = "zoret/games.txt"
SETTINGS = "zoret/settings.txt"
# A game of three with the fixed seed 7 and the usual target, to the first "Action:", a pass, a
# key at each of the computer players' turns, and a draw.
KEYS = "3\ry\r7\r\r p  d"

# The canvas's pixels as one PNG address, read from what the page draws.
PICTURE = """
const copy = document.createElement('canvas');
copy.width = 640;
copy.height = 350;
copy.getContext('2d').putImageData(new ImageData(ZoretPage.readPicture(), 640, 350), 0, 0);
return copy.toDataURL();
"""


def stored(driver, key):
    return driver.execute_script("return localStorage.getItem(arguments[0])", key)


def at_key_wait(driver, taken):
    """The hook once the game, its question over the title answered, waits for key `taken`."""
    def ready():
        state = hook(driver)
        if state and not state["asking"] and state["keysTaken"] == taken and \
                state["waiting"] and state["kind"] != "pause":
            return state
        return None
    return wait_until("the game to wait for key %d" % (taken + 1), STEP_SECONDS, ready)


def reload(driver):
    """The page reloaded; the hook once its game has begun, or asks over the title."""
    driver.execute_script("window.zoretBeforeReload = true")
    driver.refresh()
    return wait_until("the reloaded page's game to start", page_test.PAGE_SECONDS, lambda: (
        driver.execute_script("return !window.zoretBeforeReload && window.ZoretPage &&"
                              " (ZoretPage.hook.waits > 0 || ZoretPage.hook.asking)"
                              " && ZoretPage.hook.waiting && ZoretPage.hook")))


def tap_panel(driver, text):
    box = driver.execute_script(
        "const b = [...document.querySelectorAll('#panel button')]"
        "  .find(b => b.textContent.trim() === arguments[0]);"
        "if (!b) return null; const r = b.getBoundingClientRect();"
        "return [r.left + r.width / 2, r.top + r.height / 2];", text)
    if not box:
        raise Failure("the panel has no button %r among %r" % (text, driver.execute_script(
            "return [...document.querySelectorAll('#panel button')].map(b => b.textContent)")))
    touch(driver, box[0], box[1])


def play_keys(driver, keys, taken=0):
    for key in keys:
        type_key(driver, key)
        taken += 1
        at_key_wait(driver, taken)
    return taken


def help_words(driver):
    """What the live region says of each page of the help, from F1 to its last page."""
    pages, page = [], -1
    type_key(driver, F1)
    while True:
        state = wait_until("the help's next page", STEP_SECONDS, lambda: (
            hook(driver)["helpPage"] != page and hook(driver)))
        if state["helpPage"] < 0:
            return pages
        page = state["helpPage"]
        pages.append(driver.execute_script(
            "return document.getElementById('words').textContent"))
        type_key(driver, " ")


def carry_on_and_start_anew(driver):
    state = at_key_wait(driver, 0)
    # The settings as the player leaves them: the pauses at no length, the colour letters, the
    # key row shown.
    for key in (F3, F3, F2):
        type_key(driver, key)
    driver.find_element("id", "keys-toggle").click()
    wait_until("the settings to be kept", STEP_SECONDS, lambda: (stored(driver, SETTINGS) or "")
               .count("\n") >= 4)
    play_keys(driver, KEYS)
    # The pace just set goes from over the picture by itself after a moment.
    wait_until("the pace to go from the picture", STEP_SECONDS,
               lambda: not hook(driver)["paceShown"])
    before, question = driver.execute_script(PICTURE), hook(driver)["question"]

    state = reload(driver)
    if not state["asking"]:
        raise Failure("after the reload the page does not ask whether to carry on: %r" % state)
    words = driver.execute_script("return document.getElementById('words').textContent")
    if "CARRY ON?" not in words:
        raise Failure("the live region does not say the question: %r" % words)
    tap_panel(driver, "Carry on")
    state = at_key_wait(driver, 0)
    after = driver.execute_script(PICTURE)
    if state["question"] != question or after != before:
        raise Failure("the game carried on is not the one left: question %d for %d, the picture "
                      "%s" % (state["question"], question, "the same" if after == before
                                                          else "differs"))
    shown = (state["pace"], state["colourLetters"],
             driver.execute_script("return !document.getElementById('keys').hidden"))
    if shown != ("none", True, True):
        raise Failure("the settings after the reload are %r, not as they were left" % (shown,))
    print("carried on after a reload: the same picture at the same question, the settings kept",
          flush=True)

    reload(driver)
    tap_panel(driver, "New game")
    state = at_key_wait(driver, 0)
    record = stored(driver, RECORD) or ""
    if state["question"] != PLAYER_COUNT or stored(driver, KEPT) is not None or \
            "players=3" not in record or "winner=left" not in record:
        raise Failure("New game does not start anew with the left game in the record: "
                      "question %d, the record %r" % (state["question"], record))
    # The help's last page tells the record as it is now, the left game in it.
    words = help_words(driver)
    if not any("Left or abandoned" in page for page in words) or \
            any("No games recorded" in page for page in words):
        raise Failure("the help's pages do not tell the left game: %r" % words[-1:])
    print("New game puts the left game in the record and the help's last page", flush=True)


def second_tab(driver, page_url):
    play_keys(driver, "3\r")
    kept = stored(driver, KEPT)
    first = driver.current_window_handle
    driver.switch_to.new_window("tab")
    try:
        driver.get(page_url)
        state = at_key_wait(driver, 0)
        said = driver.execute_script("return document.getElementById('words').textContent")
        notes = [line for line in state["messages"] if "not being kept" in line]
        if driver.title != "Zoret (not kept)" or len(notes) != 1 or "not being kept" not in said:
            raise Failure("the second tab does not say once that it keeps nothing: title %r, "
                          "messages %r, words %r" % (driver.title, state["messages"], said))
        play_keys(driver, "4\ry\r")
        if stored(driver, KEPT) != kept:
            raise Failure("the second tab changed the first one's kept game")
    finally:
        driver.close()
        driver.switch_to.window(first)
    print("a second tab plays unkept and says so", flush=True)


def garbled(kept):
    """A kept game whose screen at its last wait is not the one noted."""
    note = kept.rindex("# screen ") + len("# screen ")
    digit = "0" if kept[note] != "0" else "1"
    return kept[:note] + digit + kept[note + 1:]


def moved_aside(driver):
    # The game that the first tab keeps, after two keys.
    kept = stored(driver, KEPT)
    # What is kept, under which key, and what the page says of it.
    cases = [
        ("kept game not a recording at all", KEPT, "nothing of the game\n",
         "it is not a Zoret recording"),
        ("kept game of another version", KEPT,
         kept.replace("zoret recording 1\n", "zoret recording 9\n", 1), "of version 9"),
        ("kept game changed by hand", KEPT, garbled(kept), "does not reach the screen"),
        ("record of another version", RECORD, "zoret games 9\n", "another version"),
    ]
    for what, key, text, why in cases:
        driver.execute_script("localStorage.clear(); localStorage.setItem(arguments[0], "
                              "arguments[1])", key, text)
        reload(driver)
        state = at_key_wait(driver, 0)
        notes = [line for line in state["messages"] if key + ".unreadable" in line]
        if state["question"] != PLAYER_COUNT or stored(driver, key) is not None or \
                stored(driver, key + ".unreadable") != text or len(notes) != 1 or \
                why not in notes[0]:
            raise Failure("a %s is not moved aside with one line for a fresh game: %r, "
                          "messages %r" % (what, state, state["messages"]))
        print("a %s is moved aside: %s" % (what, notes[0]), flush=True)


def steps(driver, page):
    page_url = "file://" + page
    # A touch screen, whose coarse pointer brings up the panel of choices.
    driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                           {"enabled": True, "maxTouchPoints": 1})
    driver.get(page_url)
    wait_until("the page's game to start", page_test.PAGE_SECONDS, lambda: hook(driver))
    carry_on_and_start_anew(driver)
    second_tab(driver, page_url)
    moved_aside(driver)


def without_storage(driver, page):
    """A browser that gives the page no storage (its site data blocked): the game plays, and the
    page says once, in its title and in words, that it keeps nothing."""
    driver.get("file://" + page)
    state = at_key_wait(driver, 0)
    said = driver.execute_script("return document.getElementById('words').textContent")
    if driver.title != "Zoret (not kept)" or len(state["messages"]) != 1 or \
            "no storage" not in state["messages"][0] or "no storage" not in said:
        raise Failure("a page without storage does not say once that it keeps nothing: title "
                      "%r, messages %r, words %r" % (driver.title, state["messages"], said))
    play_keys(driver, "3\r")
    print("a page without storage plays unkept and says so once", flush=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--source", required=True, help="the project's source folder")
    args = parser.parse_args()
    page_test.check_tools()
    source = os.path.abspath(args.source)
    built = []

    def build():
        built.append(page_test.build_page(source))
        return built[0]
    failed = page_test.in_browser("zoret-keep-test-", build,
                                  lambda driver, folder, page: steps(driver, page))
    if failed or not built:
        return 1
    return page_test.in_browser(
        "zoret-keep-test-", lambda: built[0],
        lambda driver, folder, page: without_storage(driver, page),
        prefs={"profile.default_content_setting_values.cookies": 2})


if __name__ == "__main__":
    sys.exit(main())
