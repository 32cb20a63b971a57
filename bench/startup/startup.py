#!/usr/bin/env python3
"""Start-up time: process start to the first headless frame and exit, for the empty scene, the
jungle and the main menu. Each scene runs RUNS times after one warm-up run; printed are the median,
minimum and maximum wall time and the median peak memory of the process. With BASELINE, each run of
BINARY is paired with a run of BASELINE right after it, and the median of the pairs' time ratios is
printed too, so a change is measured against the old binary in the same run however the machine's
speed drifts.

Peak memory: a child's peak resident size as the kernel reports it includes the memory of the
process that forked it (kept across the exec), here this script's own ~14 MiB. So the peak is taken
from separate runs started by /usr/bin/time, a small process; without it the figure is the timed
runs' and is marked as including this script.

CONTENT names a content directory for both (the baseline's, when the content moved on since).

  bench/startup/startup.sh [BINARY] [RUNS] [BASELINE] [CONTENT]
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time


def run_once(command):
    """Wall seconds and peak memory (MiB) of one run of the command."""
    start = time.perf_counter()
    child = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    wall = time.perf_counter() - start
    child.returncode = os.waitstatus_to_exitcode(status)
    return wall, usage.ru_maxrss / 1024.0, child.returncode


TIME = "/usr/bin/time"
PEAK_RUNS = 5


def peak_of(command):
    """Median peak resident memory (MiB) of the command, started by /usr/bin/time; None without it."""
    if not os.access(TIME, os.X_OK):
        return None
    peaks = []
    for _ in range(PEAK_RUNS):
        done = subprocess.run([TIME, "-f", "%M"] + command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                              text=True, check=False)
        peaks.append(int(done.stderr.strip().splitlines()[-1]) / 1024.0)
    return statistics.median(peaks)


def describe(label, runs, peak):
    walls = [w for w, _, _ in runs]
    failed = sum(1 for _, _, rc in runs if rc != 0)
    note = f", {failed} run(s) failed" if failed else ""
    if peak is None:
        memory = f"peak {statistics.median(p for _, p, _ in runs):.1f} MiB (with this script's own)"
    else:
        memory = f"peak {peak:.1f} MiB"
    print(f"  {label}: median {statistics.median(walls) * 1000:.1f} ms (min {min(walls) * 1000:.1f}, "
          f"max {max(walls) * 1000:.1f}), {memory}{note}")


def main(argv):
    binary = argv[1] if len(argv) > 1 and argv[1] else "build/release/maneholt"
    runs = int(argv[2]) if len(argv) > 2 and argv[2] else 11
    baseline = argv[3] if len(argv) > 3 and argv[3] else ""
    content = argv[4] if len(argv) > 4 and argv[4] else ""
    with tempfile.TemporaryDirectory() as prefs:
        for scene in ("Empty", "Jungle", "MainMenu"):
            print(f"== {scene}")

            def command(program, store):
                c = [program, "--headless", "--quiet", "--frames", "1", "--scene", scene,
                     "--prefs", os.path.join(prefs, store)]
                return c + (["--content", content] if content else [])

            # A scene that fails to load would time only the failure.
            if run_once(command(binary, "check.db"))[2] != 0:
                print(f"  warning: {scene} does not run cleanly with {binary}")
            programs = [(binary, "a.db")] + ([(baseline, "b.db")] if baseline else [])
            for program, store in programs:
                run_once(command(program, store))  # warm-up
            results = {program: [] for program, _ in programs}
            for _ in range(runs):
                for program, store in programs:
                    results[program].append(run_once(command(program, store)))
            describe(binary, results[binary], peak_of(command(binary, "a.db")))
            if baseline:
                describe(baseline, results[baseline], peak_of(command(baseline, "b.db")))
                ratios = [a[0] / b[0] for a, b in zip(results[binary], results[baseline])]
                print(f"  ratio {binary} / {baseline}: median {statistics.median(ratios):.3f} "
                      f"(min {min(ratios):.3f}, max {max(ratios):.3f})")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
