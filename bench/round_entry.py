#!/usr/bin/env python3
"""The frame that enters a round, headless: a run that starts a normal round
at frame 5 (as Start does), timed as the frames of 5 minus those of 4 (the
player's --stats), and the run's max_ms over 40 frames; players given are run
alternately, medians printed.

  bench/round_entry.py [--runs 5] [--project DIR] PLAYER [PLAYER...]
"""
import argparse
import json
import os
import statistics
import subprocess
import tempfile

START = "5:renwu_t.JiaoCheng_Tag = 1000 Title.startRound(Title.GAME_MODE_NORMAL)"


def run(player, project, frames, data_dir):
    cmd = [player, "--headless", "--fixed-dt", "0.016667", "--frames", str(frames), "--seed", "1", "--stats",
           "--data-dir", data_dir]
    if project:
        cmd += ["--project", project]
    if frames >= 5:
        cmd += ["--exec-at", START]
    out = subprocess.run(cmd, capture_output=True, text=True, env=dict(os.environ, LP_NUM_THREADS="2"),
                         timeout=300).stdout
    stats = json.loads([line for line in out.splitlines() if line.startswith("{")][-1])
    return stats["mean_ms"] * stats["frames"], stats["max_ms"]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("players", nargs="+")
    ap.add_argument("--project", default="")
    ap.add_argument("--runs", type=int, default=5)
    args = ap.parse_args()
    scratch = tempfile.mkdtemp(prefix="round_entry.")
    entry = {p: [] for p in args.players}
    peak = {p: [] for p in args.players}
    for i in range(args.runs):
        for p in args.players:
            data = os.path.join(scratch, str(i))
            before, _ = run(p, args.project, 4, data)
            through, _ = run(p, args.project, 5, data)
            _, worst = run(p, args.project, 40, data)
            entry[p].append(through - before)
            peak[p].append(worst)
    for p in args.players:
        print(f"{p}: entry frame median {statistics.median(entry[p]):.1f} ms, "
              f"max_ms of 40 frames median {statistics.median(peak[p]):.1f} ms (n={args.runs})")


if __name__ == "__main__":
    main()
