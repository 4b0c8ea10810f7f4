#!/usr/bin/env python3
"""Measures the simulator against an older build and prints the table of the game's speed bars.

usage: tools/speed_table.py OLD_BUILD [--build build] [--seeds 1,2] [--players idle,random] [--years N] [--same-rules]

OLD_BUILD is the build folder of the commit to compare with (its bin/annals-sim and share/annals). Each pair of runs,
two lives of one seed and player, runs the old and the new simulator at the same time, so that both meet the same load
of a shared machine; figures are compared within a pair. Each build's own figures stand side by side, with the time
per tick beside the time per life, since builds whose rules differ play different lives. With --same-rules the two
builds are meant to play the same lives (a change only for speed or tidiness), and a pair whose digests differ stops
the run; without it the table says in how many pairs the digests differ.
Last, the new build makes the twice-populated world with its world builder and plays a first life in it beside one in
the shipped world.
"""

import argparse
import json
import pathlib
import shutil
import statistics
import subprocess
import sys
import tempfile

OVER_MS = 4


YEARS = []


def start(simulator, seed, player, lives, report):
    command = [str(simulator), "--seed", str(seed), "--player", player, "--lives", str(lives), "--report", str(report)]
    command += YEARS
    return subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def run_side_by_side(runs):
    """Starts each (simulator, seed, player, lives, report) at once and answers their reports."""
    started = [start(*run) for run in runs]
    for process, run in zip(started, runs):
        if process.wait() != 0:
            sys.exit(f"{run[0]} --seed {run[1]} --player {run[2]} failed")
    return [json.loads(pathlib.Path(run[4]).read_text()) for run in runs]


def make_twice_populated_prefix(build, scratch):
    """A copy of the new build's simulator whose resources hold the twice-populated world."""
    source = pathlib.Path(__file__).resolve().parent.parent / "data" / "world"
    world = scratch / "world"
    shutil.copytree(source, world)
    # The copy holds the shipped world's working files, which the builder keeps unless told to replace them.
    subprocess.run([str(build / "bin" / "annals-world-builder"), "--replace", "--twice-populated", str(world)],
                   check=True, stdout=subprocess.DEVNULL)
    prefix = scratch / "prefix"
    (prefix / "bin").mkdir(parents=True)
    shutil.copy2(build / "bin" / "annals-sim", prefix / "bin")
    shutil.copytree(build / "share" / "annals", prefix / "share" / "annals")
    # The build copies the world's resources without their last suffix.
    for file in (world / "resources").rglob("*"):
        if file.is_file():
            target = prefix / "share" / "annals" / file.relative_to(world / "resources").with_suffix("")
            shutil.copy2(file, target)
    return prefix / "bin" / "annals-sim"


def spread(values, unit=""):
    low, high = min(values), max(values)
    return f"{low:.3g}{unit}" if round(low, 3) == round(high, 3) else f"{low:.3g}-{high:.3g}{unit}"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("old_build", type=pathlib.Path)
    parser.add_argument("--build", type=pathlib.Path, default=pathlib.Path("build"))
    parser.add_argument("--seeds", default="1,2")
    parser.add_argument("--players", default="idle,random")
    parser.add_argument("--years", type=int, help="ends each life after so many years, for a quick look")
    parser.add_argument("--same-rules", action="store_true",
                        help="the two builds must play the same lives: stop at the first pair whose digests differ")
    arguments = parser.parse_args()
    if arguments.years:
        YEARS.extend(["--years", str(arguments.years)])
    old, new = arguments.old_build / "bin" / "annals-sim", arguments.build / "bin" / "annals-sim"

    ratios = {1: [], 2: []}
    seconds = {(side, life): [] for side in ("old", "new") for life in (1, 2)}
    tick_ms = {(side, life): [] for side in ("old", "new") for life in (1, 2)}
    pairs, differing = 0, 0
    old_over, new_over, old_worst, new_worst, old_peak, new_peak = [], [], [], [], [], []
    with tempfile.TemporaryDirectory() as folder:
        scratch = pathlib.Path(folder)
        for seed in arguments.seeds.split(","):
            for player in arguments.players.split(","):
                before, after = run_side_by_side([(old, seed, player, 2, scratch / "old.json"),
                                                  (new, seed, player, 2, scratch / "new.json")])
                pairs += 1
                if before["digest"] != after["digest"]:
                    if arguments.same_rules:
                        sys.exit(f"seed {seed}, {player} player: the digests differ")
                    differing += 1
                for life in (1, 2):
                    ratios[life].append(after["lives"][life - 1]["seconds"] / before["lives"][life - 1]["seconds"])
                    for side, report in (("old", before), ("new", after)):
                        figures = report["lives"][life - 1]
                        seconds[(side, life)].append(figures["seconds"])
                        tick_ms[(side, life)].append(1000 * figures["seconds"] / figures["ticks"])
                for report, over, worst, peak in ((before, old_over, old_worst, old_peak),
                                                  (after, new_over, new_worst, new_peak)):
                    for life in report["lives"]:
                        over.append(100 * life["ticks_over_4ms"] / life["ticks"] if "ticks_over_4ms" in life else None)
                        worst.append(life.get("tick_ms_max"))
                    peak.append(report["peak_mb"])
                print(f"seed {seed}, {player}: life 1 {ratios[1][-1]:.2f}, life 2 {ratios[2][-1]:.2f}", file=sys.stderr)

        twice = make_twice_populated_prefix(arguments.build, scratch)
        crowded_ratios, persons = [], {}
        for seed in arguments.seeds.split(","):
            shipped, crowded = run_side_by_side([(new, seed, "idle", 1, scratch / "shipped.json"),
                                                 (twice, seed, "idle", 1, scratch / "twice.json")])
            crowded_ratios.append(crowded["lives"][0]["seconds"] / shipped["lives"][0]["seconds"])
            persons = {"shipped": shipped["lives"][0]["persons"], "twice": crowded["lives"][0]["persons"]}

    def known(values):
        return [value for value in values if value is not None]

    old_figure = lambda values, unit: spread(known(values), unit) if known(values) else "not reported"
    print("| what, optimised build, two lives | old | new | bar |")
    print("|---|---|---|---|")
    for life in (1, 2):
        print(f"| life {life}, seconds | {spread(seconds[('old', life)], ' s')} | "
              f"{spread(seconds[('new', life)], ' s')} | |")
        print(f"| life {life}, mean tick | {spread(tick_ms[('old', life)], ' ms')} | "
              f"{spread(tick_ms[('new', life)], ' ms')} | |")
        print(f"| life {life}, new against old side by side (median; range) | 1 | "
              f"{statistics.median(ratios[life]):.2f}; {spread(ratios[life])} | 0.6 |")
    print(f"| ticks over {OVER_MS} ms | {old_figure(old_over, '%')} | {spread(new_over, '%')} | under 1% |")
    print(f"| the worst tick | {old_figure(old_worst, ' ms')} | {spread(new_worst, ' ms')} | 20 ms |")
    print(f"| peak memory at the end of life 2 | {spread(old_peak, ' MB')} | {spread(new_peak, ' MB')} | 400 MB |")
    print(f"| the twice-populated world ({persons['twice']} persons at the end of the life, the shipped one "
          f"{persons['shipped']}), life 1, against the shipped world | | "
          f"{statistics.median(crowded_ratios):.2f}; {spread(crowded_ratios)} | 2.0 |")
    if arguments.same_rules:
        print(f"\nThe digests agree in all {pairs} pairs.")
    else:
        print(f"\nThe digests differ in {differing} of {pairs} pairs: where they differ, the builds played different "
              "lives, and the ratios compare those lives.")


if __name__ == "__main__":
    main()
