#!/usr/bin/env python3
"""Resident memory of the game in a real window under Xvfb, scene by scene, as a table.

    tools/memory-table.py [--build build] [--runs 3] [--last 40] [--seed 11] [--only WHAT,...]
    tools/memory-table.py --from-log vexmoor.log

WHAT is any of:
  screens   the title screen and the menu, each 4 s after it opened, and the menu at 12 s
            (a large picture's window copy goes after 5 s unseen: a hidden panel's)
  battle40  a level-40 battle played by the bot from a fresh start in "Play": at its start
            and the peak over the whole battle
  campaign  `campaign LAST spread` from a fresh save under SEED: each battle's start (60 frames
            after the scene load, the level art decoded and the first frames drawn), and the
            menu after the last level

The game itself logs the figures ("Memory: ..." lines, engine/platform/MemoryReport.h); this
script only starts the runs, reads the lines out of each run's log and prints the medians of
the runs (min..max beside them when there is more than one run). Runs go one after another
(the machine is shared); a 40-level campaign in a window takes about a quarter of an hour.
"""

import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile

LINE = re.compile(
    r"Memory: (?P<label>[^:]+): (?P<rss>[\d.]+) MiB resident \(peak (?P<peak>[\d.]+) MiB\); "
    r"decoded pictures (?P<decoded>[\d.]+) MiB in (?P<held>\d+)"
    r"(?:; window copies (?P<copies>[\d.]+) MiB in (?P<copied>\d+))?")
LEVEL = re.compile(r"Level art for level (\d+): .* (\d+) KiB")


def run(build, script, args, timeout):
    """Runs the game in a window on SCRIPT; returns the log's lines."""
    data = tempfile.mkdtemp(prefix="vexmoor-memory-")
    try:
        path = os.path.join(data, "run.vxs")
        with open(path, "w") as f:
            f.write(script)
        command = ["xvfb-run", "-a", "-s", "-screen 0 1280x720x24",
                   os.path.join(build, "vexmoor"), "--fixed-dt", "0.016666667", "--fps", "0",
                   "--data-dir", data, "--script", path] + args
        env = dict(os.environ, SDL_AUDIODRIVER="dummy")
        done = subprocess.run(command, cwd=data, env=env, stdout=subprocess.DEVNULL,
                              stderr=subprocess.PIPE, text=True, timeout=timeout)
        if done.returncode != 0:
            # What was measured before the failure still counts.
            print("the run failed (exit %d); its figures so far are kept:\n%s"
                  % (done.returncode, done.stderr[-1500:]), file=sys.stderr)
        return done.stderr.splitlines()
    finally:
        shutil.rmtree(data, ignore_errors=True)


def figures(lines):
    """label → the figures of the line's first match, in log order."""
    found = []
    level = None
    for line in lines:
        m = LEVEL.search(line)
        if m:
            level = int(m.group(1))
            continue
        m = LINE.search(line)
        if not m:
            continue
        label = m.group("label")
        if label.startswith("scene Play") and level is not None:
            label = "level %d start" % level
            level = None
        found.append((label, {k: float(v) for k, v in m.groupdict().items()
                              if k != "label" and v is not None}))
    return found


def screens(build):
    lines = run(build, "wait 4\nmemory title\ntap \"UI Root/Buttons/Button_Play\"\nwait 4\n"
                "memory menu\nwait 8\nmemory \"menu 12 s\"\nquit\n", [], 600)
    return [(label, f) for label, f in figures(lines) if label in ("title", "menu", "menu 12 s")]


def battle40(build):
    lines = run(build, "wait 1\nmemory \"level 40 start\"\nautoplay on\nwait 240\n"
                "memory \"level 40 after 4 minutes\"\nquit\n",
                ["--scene", "Play", "--level", "40", "--seed", "11"], 1800)
    return [(label, f) for label, f in figures(lines) if label.startswith("level 40")]


def campaign(build, last, seed):
    lines = run(build, "campaign %d spread\nwait 4\nmemory \"menu after level %d\"\nquit\n" % (last, last),
                ["--seed", str(seed), "--clock", "2026-06-01 09:00:00"], 4 * 3600)
    return [(label, f) for label, f in figures(lines)
            if label.endswith(" start") or label.startswith("menu after")]


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", default="build")
    parser.add_argument("--runs", type=int, default=1)
    parser.add_argument("--last", type=int, default=40)
    parser.add_argument("--seed", type=int, default=11)
    parser.add_argument("--only", default="screens,battle40,campaign")
    parser.add_argument("--from-log", metavar="FILE",
                        help="read the figures from a log the game already wrote (a run that "
                        "was stopped early) instead of running it")
    o = parser.parse_args()
    o.build = os.path.abspath(o.build)
    wanted = o.only.split(",")

    rows = {}  # label → list of figure dicts, one per run
    order = []
    for _ in range(1 if o.from_log else o.runs):
        results = []
        if o.from_log:
            with open(o.from_log, errors="replace") as f:
                results = figures(f.read().splitlines())
            wanted = []
        if "screens" in wanted:
            results += screens(o.build)
        if "battle40" in wanted:
            results += battle40(o.build)
        if "campaign" in wanted:
            results += campaign(o.build, o.last, o.seed)
        seen = set()
        for label, f in results:
            if label in seen:  # a level played again: its first try counts
                continue
            seen.add(label)
            if label not in rows:
                order.append(label)
            rows.setdefault(label, []).append(f)

    def cell(values):
        med = statistics.median(values)
        if len(values) == 1:
            return "%.1f" % med
        return "%.1f (%.1f..%.1f)" % (med, min(values), max(values))

    print("| moment | resident MiB | peak so far MiB | decoded pictures MiB | window copies MiB |")
    print("|---|---|---|---|---|")
    for label in order:
        runs = rows[label]
        print("| %s | %s | %s | %s | %s |" % (
            label, cell([f["rss"] for f in runs]), cell([f["peak"] for f in runs]),
            cell([f["decoded"] for f in runs]),
            cell([f.get("copies", 0.0) for f in runs])))


if __name__ == "__main__":
    main()
