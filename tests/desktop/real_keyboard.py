#!/usr/bin/env python3
"""Plays levels with the keyboard alone in the desktop program, as a player without a mouse does:
real X key events (xdotool's XTest) in a real window under Xvfb, on the program's own loop and the
real clock. Each level: an arrow shows the cursor, the arrows walk it to each stack of the winning
line, Space and an arrow flip it; Space taps the packed suitcase shut; Tab and Enter press the
complete screen's continue. The rating prompt of level 5 is closed with Escape. The test passes when
the progress on disk has reached the level after the last one played.

No screen point is needed. The keys are planned on the headless driver, played the same way: its
dump gives the tiles and where the cursor shows, its `solve` the winning line.

    real_keyboard.py --flipcase PATH --work DIR --first N --last M   (level indices; DISPLAY set)"""
import argparse
import collections
import json
import os
import shutil
import subprocess
import sys
import time

from real_play import CENTRE, HEIGHT, WIDTH, Failure, Game, xdotool

ARROWS = {"Right": (0, 1), "Left": (0, -1), "Up": (-1, 0), "Down": (1, 0)}
# xdotool's names of the driver's keys.
X_KEYS = {"right": "Right", "left": "Left", "up": "Up", "down": "Down", "space": "space", "enter": "Return",
          "tab": "Tab", "escape": "Escape"}
# The packed suitcase takes closing taps about 0.95 s after the winning flip; the complete screen
# opens 2 s after the third and takes presses 1 s later. More taps than three are ignored, so a few
# spare ones cover a slow frame; continue is pressed again until the next level starts.
LANDING = 1.2  # seconds from the winning flip to the first closing tap
TAPS = 6
TAP_GAP = 0.25
COMPLETE = 2.2  # seconds from the last closing tap to the first press of continue
SLIDE_IN = 1.1  # seconds for the next level to slide in and take moves
KEY_GAP = 0.06  # between the keys of one step
FLIP = 0.15  # after a flip's keys: a flip may start while the last one lands
POPUP = 1.0  # seconds for a popup to drop in or out
CONTINUE_TRIES = 8


def step(tiles, cell, arrow):
    """Where the cursor goes from `cell` for `arrow`: the next tile that way in its row or column."""
    dr, dc = ARROWS[arrow]
    row, col = cell[0] + dr, cell[1] + dc
    while 0 <= row < 6 and 0 <= col < 4:
        if (row, col) in tiles:
            return row, col
        row, col = row + dr, col + dc
    return cell


def walk(tiles, start, goal):
    """The fewest arrows that take the cursor from `start` to `goal`."""
    came = {start: None}
    queue = collections.deque([start])
    while queue:
        cell = queue.popleft()
        if cell == goal:
            break
        for arrow in ARROWS:
            nxt = step(tiles, cell, arrow)
            if nxt not in came:
                came[nxt] = (cell, arrow)
                queue.append(nxt)
    if goal not in came:
        raise Failure(f"the cursor cannot reach {goal} from {start} over {sorted(tiles)}")
    arrows = []
    while came[goal] is not None:
        goal, arrow = came[goal]
        arrows.append(arrow.lower())
    return arrows[::-1]


class Plan:
    """What is played, as the headless driver's lines and as steps for the real program."""

    def __init__(self, flipcase, setup):
        self.flipcase = flipcase
        self.setup = setup
        self.lines = []
        self.steps = []

    def ask(self, extra):
        """The JSON lines the headless driver prints playing everything planned so far and `extra`."""
        script = "\n".join(["screen %d %d" % (WIDTH, HEIGHT), *self.setup, "start", *self.lines, *extra]) + "\n"
        run = subprocess.run([self.flipcase, "--headless"], input=script, capture_output=True, text=True, timeout=120,
                             check=False)
        if run.returncode != 0:
            raise Failure(f"the headless driver failed: {run.stderr.strip()}")
        return [json.loads(line) for line in run.stdout.splitlines()]

    def keys(self, names, settle=0.0, gap=KEY_GAP):
        """Keys pressed `gap` seconds apart, then `settle` seconds for what they do."""
        for name in names:
            self.lines += [f"key {name}", f"wait {gap}"]
        if settle:
            self.lines.append(f"wait {settle}")
        self.steps.append(("keys", names, settle, gap))

    def wait(self, seconds):
        self.lines.append(f"wait {seconds}")
        self.steps.append(("wait", seconds))

    def level(self, index):
        """Plans level index `index`, from its start to the next level's."""
        if self.steps:
            self.wait(SLIDE_IN)
        if index == 4:
            # The rating prompt of the level's first entry.
            self.keys(["escape"], settle=POPUP)
        # The first arrow shows the cursor where it starts; it moves nothing.
        self.keys(["right"])
        state, line = self.ask(["dump", "solve"])
        if state["level"] != index or line is None:
            raise Failure(f"level index {index} was to be played and won; the driver is on {state['level']}: {line}")
        tiles = {(tile["row"], tile["col"]) for tile in state["tiles"]}
        cursor = (state["cursor"]["row"], state["cursor"]["col"])
        for move in line:
            cell = (move["row"], move["col"])
            arrow = move["direction"]
            self.keys([*walk(tiles, cursor, cell), "space", arrow.lower()], settle=FLIP)
            dr, dc = ARROWS[arrow]
            cursor = (cell[0] + dr, cell[1] + dc)
        # Won: the packed suitcase lands in the car, takes three taps, the car leaves and the
        # complete screen opens.
        self.lines += ["expect /complete true"]
        self.steps.append(("won", index))
        self.wait(LANDING)
        self.keys(["space"] * TAPS, gap=TAP_GAP)
        self.wait(COMPLETE)
        self.lines += ["wait-until /screens/completeRoot true", "wait 1", "key tab", "key enter", "frames 1",
                       f"expect /level {index + 1}"]
        self.steps.append(("continue", index + 1))


def press(game, names, gap=KEY_GAP):
    # Keys go to the window under the pointer: no window manager gives the focus.
    xdotool("mousemove", "--window", game.window, *CENTRE, "key", "--delay", round(gap * 1000),
            *[X_KEYS[name] for name in names])


def play(game, plan):
    """Plays the plan's steps in the real program with X key events."""
    for kind, *what in plan.steps:
        if kind == "keys":
            names, settle, gap = what
            press(game, names, gap)
            time.sleep(settle)
        elif kind == "wait":
            time.sleep(what[0])
        elif kind == "won":
            game.wait_for(f"level index {what[0]} is won", lambda values, n=what[0]: values.get("won_level") == n)
        else:
            level = what[0]
            for _ in range(CONTINUE_TRIES):
                press(game, ["tab", "enter"])
                deadline = time.monotonic() + 0.6
                while time.monotonic() < deadline and game.level() != level:
                    time.sleep(0.05)
                if game.level() == level:
                    break
            else:
                raise Failure(f"Tab and Enter never pressed continue to level index {level}: {game.values()}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--flipcase", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--first", type=int, required=True)
    parser.add_argument("--last", type=int, required=True)
    options = parser.parse_args()
    shutil.rmtree(options.work, ignore_errors=True)
    data = os.path.join(options.work, "data")
    os.makedirs(data)
    try:
        setup = [f"set level_num {options.first}"] if options.first > 0 else []
        plan = Plan(options.flipcase, setup)
        for index in range(options.first, options.last + 1):
            plan.level(index)
        # The plan plays on the headless driver as planned.
        plan.ask([])
        if setup:
            store = subprocess.run([options.flipcase, "--headless"], capture_output=True, text=True, timeout=60,
                                   input="\n".join([f"store file {os.path.join(data, 'progress.db')}", *setup]) + "\n",
                                   check=False)
            if store.returncode != 0:
                raise Failure(f"storing the progress failed: {store.stderr.strip()}")
        began = time.monotonic()
        game = Game(options.flipcase, data)
        play(game, plan)
        game.kill()
    except (Failure, subprocess.SubprocessError) as error:
        print(f"real keyboard: {error}", file=sys.stderr)
        return 1
    print(f"real keyboard: level indices {options.first} to {options.last} played with X key events alone in "
          f"{time.monotonic() - began:.1f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main())
