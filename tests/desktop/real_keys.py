#!/usr/bin/env python3
"""Presses the desktop program's keys as a player does: real X key events (xdotool's XTest) in a
real window under Xvfb, on the program's own loop and the real clock, under its default host.
Ctrl+Z before any move does nothing (the undo control cannot be pressed yet) and after a swipe
undoes it; R retries the level; F11 fills the screen and gives the window back at its size.

What happened is read from the analytics events the default (desktop) host appends to the file
of --analytics, and from the window's size.

    real_keys.py --flipcase PATH --work DIR      (with DISPLAY set, e.g. under xvfb-run)"""
import json
import os
import subprocess
import sys
import time

from real_play import CENTRE, HEIGHT, LEVELS, SETTLE, WIDTH, Failure, Game, driver_points, parse_options, xdotool


def events(path):
    """The names of the analytics events in the file at `path` so far."""
    if not os.path.exists(path):
        return []
    with open(path, encoding="utf-8") as lines:
        return [json.loads(line)["name"] for line in lines if line.endswith("\n")]


def window_size(window):
    shown = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window], capture_output=True, text=True,
                           timeout=10, check=True).stdout
    values = dict(line.split("=", 1) for line in shown.split())
    return int(values["WIDTH"]), int(values["HEIGHT"])


def press(game, keys):
    # Keys go to the window under the pointer: no window manager gives the focus.
    xdotool("mousemove", "--window", game.window, *CENTRE, "key", keys)


def main():
    options = parse_options(__doc__)
    analytics = os.path.join(options.work, "analytics.jsonl")
    try:
        first_move = next(iter(driver_points(options.flipcase)))
        game = Game(options.flipcase, os.path.join(options.work, "data"), ("--analytics", analytics))
        undos = lambda names: names.count("level_undo_1_50")
        press(game, "ctrl+z")
        game.swipe(first_move, LEVELS[0][0][2], "drag")
        time.sleep(SETTLE)
        press(game, "ctrl+z")
        game.wait_for("Ctrl+Z undoes the move", lambda names: undos(names) >= 1, lambda: events(analytics))
        if undos(events(analytics)) != 1:
            raise Failure(f"Ctrl+Z before any move undid one too: {events(analytics)}")
        time.sleep(SETTLE)
        press(game, "r")
        game.wait_for("R retries the level", lambda names: "level_retry_1_50" in names, lambda: events(analytics))

        for expected in ((1080, 1920), (WIDTH, HEIGHT)):
            press(game, "F11")
            game.wait_for(f"F11 makes the window {expected[0]} x {expected[1]}", lambda size, e=expected: size == e,
                          lambda: window_size(game.window))
        game.kill()
    except (Failure, subprocess.SubprocessError) as error:
        print(f"real keys: {error}", file=sys.stderr)
        return 1
    print("real keys: Ctrl+Z undid a move (and nothing before it), R retried, F11 went full screen and back")
    return 0


if __name__ == "__main__":
    sys.exit(main())
