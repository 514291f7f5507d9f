#!/usr/bin/env python3
"""Peak resident memory (--stats peak_rss_kb) of a 10-minute bot round and a
10-minute round with no input (fixed dt, seed 3), for each player given, all
run at once (memory, unlike time, does not suffer from the company).

  bench/peak_resident.py [--frames 36000] [--project DIR] PLAYER [PLAYER...]
"""
import argparse
import json
import os
import subprocess
import tempfile

KINDS = {
    "bot round": ["--bot", "--exec-at", "1:renwu_t.JiaoCheng_Tag = 1000"],
    "no-input round": ["--exec-at", "5:renwu_t.JiaoCheng_Tag = 1000 Title.startRound(Title.GAME_MODE_NORMAL)"],
}


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("players", nargs="+")
    ap.add_argument("--project", default="")
    ap.add_argument("--frames", type=int, default=36000)
    args = ap.parse_args()
    scratch = tempfile.mkdtemp(prefix="peak_resident.")
    runs = []
    for p in args.players:
        for kind, extra in KINDS.items():
            cmd = [p, "--headless", "--fixed-dt", "0.016667", "--frames", str(args.frames), "--seed", "3", "--stats",
                   "--data-dir", os.path.join(scratch, str(len(runs)))] + extra
            if args.project:
                cmd += ["--project", args.project]
            runs.append((p, kind, subprocess.Popen(cmd, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                                                   env=dict(os.environ, LP_NUM_THREADS="2"))))
    for p, kind, proc in runs:
        out, _ = proc.communicate()
        lines = [line for line in out.splitlines() if line.startswith("{")]
        peak = json.loads(lines[-1])["peak_rss_kb"] if lines else "no stats (exit %d)" % proc.returncode
        print(f"{kind:15s} {p}: peak_rss_kb {peak}")


if __name__ == "__main__":
    main()
