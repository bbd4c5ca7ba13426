#!/usr/bin/env python3
"""Plays the desktop program as a player does: in a real window under Xvfb, driven by real X input
events (xdotool's XTest), on the program's own loop, the real clock and its default host. Levels 1 and 2 are played
through (one swipe of each a quick flick), the complete screen must open by itself after the car
has left, continue must start the next level, the exit popup must quit, and the progress must be
on disk afterwards. Then a fresh player wins level 1 and the game is killed before continue: the
next start must be on level 2 with the coins paid.

Where to press comes from the headless driver's `locate` on the same screen size; what happened is
read from the program's progress file (SQLite) while it runs.

    real_play.py --flipcase PATH --work DIR      (with DISPLAY set, e.g. under xvfb-run)"""
import argparse
import json
import os
import shutil
import signal
import sqlite3
import subprocess
import sys
import time

WIDTH, HEIGHT = 540, 960
CENTRE = (WIDTH / 2, HEIGHT / 2)
SETTLE = 1.0  # seconds for a flip to land before the next swipe
WAIT_LIMIT = 20.0  # seconds a condition may take before the test gives up

# The winning lines of level indices 0 and 1, as the tutorial's hand shows them.
LEVELS = [
    [(0, 2, "left", "drag"), (0, 1, "down", "flick")],
    [(0, 0, "right", "drag"), (1, 2, "left", "flick"), (0, 1, "down", "drag")],
]
DIRECTIONS = {"right": (1, 0), "left": (-1, 0), "up": (0, 1), "down": (0, -1)}
SWIPE_PIXELS = 80


class Failure(Exception):
    pass


def driver_points(flipcase):
    """The screen points (pixels from the bottom-left) of every press of the two levels, in order,
    from the headless game played the same way."""
    script = [f"screen {WIDTH} {HEIGHT}", "start", "wait 0.5"]
    for moves in LEVELS:
        for row, column, direction, _ in moves:
            script += [f"locate {row} {column} {direction}", f"swipe {row} {column} {direction} {SWIPE_PIXELS}",
                       f"wait {SETTLE}"]
        script += ["wait 2.5", "tap", "tap", "tap", "wait 4", "locate continueButton", "click continueButton", "wait 2"]
    script += ["back", "wait 1", "locate exitButton"]
    run = subprocess.run([flipcase, "--headless"], input="\n".join(script) + "\n", capture_output=True, text=True,
                         timeout=60, check=False)
    if run.returncode != 0:
        raise Failure(f"the headless driver failed: {run.stderr.strip()}")
    return [json.loads(line) for line in run.stdout.splitlines()]


def xdotool(*arguments):
    subprocess.run(["xdotool", *map(str, arguments)], check=True, timeout=10)


def window_point(point):
    """A driver point (bottom-left origin) as window coordinates (top-left origin)."""
    return round(point["x"]), round(HEIGHT - point["y"])


def stored_values(data):
    """The integers of the progress file in the data folder `data`, by key."""
    path = os.path.join(data, "progress.db")
    if not os.path.exists(path):
        return {}
    with sqlite3.connect(f"file:{path}?mode=ro", uri=True, timeout=5) as connection:
        return {key: value for key, value in connection.execute("SELECT key, int_value FROM kv")}


class Game:
    """One run of the program on a data folder."""

    def __init__(self, flipcase, data, options=()):
        self.data = data
        self.process = subprocess.Popen([flipcase, "--size", f"{WIDTH}x{HEIGHT}", "--data-dir", data, *options],
                                        stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Flipcase$"],
                               capture_output=True, text=True, timeout=WAIT_LIMIT, check=False)
        if found.returncode != 0 or not found.stdout.split():
            raise Failure("the game's window never showed")
        self.window = found.stdout.split()[0]
        self.wait_for("the first level is built", lambda values: values.get(f"first_enter_level_{self.level()}") == 1)

    def values(self):
        return stored_values(self.data)

    def level(self):
        return self.values().get("level_num", 0)

    def wait_for(self, what, condition, read=None):
        """Waits until `condition` holds of what `read` gives (by default the stored progress)."""
        read = read or self.values
        deadline = time.monotonic() + WAIT_LIMIT
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                raise Failure(f"the game ended ({self.process.returncode}) before {what}: {self.process.stderr.read()}")
            if condition(read()):
                return
            time.sleep(0.1)
        raise Failure(f"{what} did not happen within {WAIT_LIMIT} s; it is {read()}")

    def click(self, point):
        x, y = point
        xdotool("mousemove", "--window", self.window, x, y, "click", 1)

    def swipe(self, point, direction, kind):
        x, y = window_point(point)
        dx, dy = DIRECTIONS[direction]
        if kind == "flick":
            # Press, one far move and release at once: all within one frame.
            xdotool("mousemove", "--window", self.window, x, y, "mousedown", 1, "mousemove", "--window", self.window,
                    x + dx * SWIPE_PIXELS, y - dy * SWIPE_PIXELS, "mouseup", 1)
            return
        xdotool("mousemove", "--window", self.window, x, y, "mousedown", 1)
        steps = 8
        for step in range(1, steps + 1):
            time.sleep(0.02)
            xdotool("mousemove", "--window", self.window, x + dx * SWIPE_PIXELS * step // steps,
                    y - dy * SWIPE_PIXELS * step // steps)
        xdotool("mouseup", 1)

    def win_level(self, moves, points):
        """Plays one level's winning line with real swipes; returns the reward the win keeps."""
        level = self.level()
        for _, _, direction, kind in moves:
            self.swipe(next(points), direction, kind)
            time.sleep(SETTLE)
        self.wait_for(f"level index {level} is won", lambda values: values.get("won_level") == level)
        return self.values()["won_level_reward"]

    def close_suitcase(self):
        time.sleep(2.5)  # the packed suitcase jumps into the car
        for _ in range(3):
            self.click(CENTRE)
            time.sleep(0.3)

    def quit_by_exit_popup(self, exit_point):
        xdotool("mousemove", "--window", self.window, *CENTRE, "key", "Escape")
        time.sleep(1.0)
        self.click(window_point(exit_point))
        try:
            status = self.process.wait(timeout=WAIT_LIMIT)
        except subprocess.TimeoutExpired:
            raise Failure("the exit popup's exit did not end the game") from None
        if status != 0:
            raise Failure(f"the game ended with status {status}: {self.process.stderr.read()}")

    def kill(self):
        self.process.send_signal(signal.SIGKILL)
        self.process.wait(timeout=WAIT_LIMIT)


def play_two_levels(flipcase, data, points):
    game = Game(flipcase, data)
    paid = 0
    for level, moves in enumerate(LEVELS):
        paid += game.win_level(moves, points)
        game.close_suitcase()
        # Left alone: the complete screen opens by itself, on the real clock.
        time.sleep(4.0)
        game.click(window_point(next(points)))
        game.wait_for(f"continue starts level index {level + 1}", lambda values, n=level + 1: values.get("level_num") == n)
        time.sleep(2.0)
    game.quit_by_exit_popup(next(points))
    return paid


def parse_options(doc):
    """The --flipcase program and the --work folder of a real-input test described by `doc`; the
    folder is emptied."""
    parser = argparse.ArgumentParser(description=doc.splitlines()[0])
    parser.add_argument("--flipcase", required=True)
    parser.add_argument("--work", required=True)
    options = parser.parse_args()
    shutil.rmtree(options.work, ignore_errors=True)
    return options


def check(values, level, coins):
    if values.get("level_num") != level or values.get("coin_num") != coins or values.get("won_level", -1) != -1:
        raise Failure(f"expected level index {level} and {coins} coins on disk, found {values}")


def main():
    options = parse_options(__doc__)
    try:
        points = iter(driver_points(options.flipcase))
        played = os.path.join(options.work, "played")
        paid = play_two_levels(options.flipcase, played, points)
        check(stored_values(played), 2, paid)

        killed = os.path.join(options.work, "killed")
        fresh = Game(options.flipcase, killed)
        reward = fresh.win_level(LEVELS[0], iter(driver_points(options.flipcase)))
        fresh.close_suitcase()
        fresh.kill()
        again = Game(options.flipcase, killed)
        # The won level is finished when the game scene wakes, after the loading scene.
        again.wait_for("the won level is finished at start", lambda values: values.get("level_num") == 1)
        check(again.values(), 1, reward)
        again.kill()
    except (Failure, subprocess.SubprocessError) as error:
        print(f"real play: {error}", file=sys.stderr)
        return 1
    print(f"real play: levels 1 and 2 played with X input, {paid} coins kept; a kill before continue kept level 1's "
          f"{reward} coins")
    return 0


if __name__ == "__main__":
    sys.exit(main())
