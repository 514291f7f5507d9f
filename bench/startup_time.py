#!/usr/bin/env python3
"""Exec to the first windowed frame: the player beside LÖVE 11 (when `love`
is installed), run alternately, with and without a sound device.

Without a device is this machine as it is (SDL probes its drivers and finds
none); with one, ALSA's default device is the null plugin (an ~/.asoundrc in
a scratch HOME), which opens like a real card and plays nowhere. Needs a
display: run under xvfb-run when there is none. Prints medians in ms.

  bench/startup_time.py --player build/host/player [--runs 11] [--project DIR]
"""
import argparse
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))


def player_run(player, project, data_dir, env):
    cmd = [player, "--frames", "1", "--stats", "--data-dir", data_dir, "--seed", "1"]
    if project:
        cmd += ["--project", project]
    t0 = time.clock_gettime(time.CLOCK_MONOTONIC)
    out = subprocess.run(cmd, env=env, capture_output=True, text=True, timeout=60)
    for line in out.stdout.splitlines():
        if line.startswith("{"):
            first = json.loads(line).get("first_frame_clock_s", 0.0)
            if first > 0:
                return (first - t0) * 1000.0
    raise RuntimeError("player: no first frame\n" + out.stderr[-2000:])


def love_run(love, env):
    t0 = time.clock_gettime(time.CLOCK_MONOTONIC)
    out = subprocess.run([love, os.path.join(HERE, "love_first_frame")], env=env, capture_output=True,
                         text=True, timeout=60)
    for line in out.stdout.splitlines():
        if line.startswith("first_frame_clock_s"):
            return (float(line.split()[1]) - t0) * 1000.0
    raise RuntimeError("love: no first frame\n" + out.stderr[-2000:])


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--player", action="append", required=True,
                    help="a player to time (may repeat: each is run in turn)")
    ap.add_argument("--project", default="")
    ap.add_argument("--runs", type=int, default=11)
    args = ap.parse_args()
    if not os.environ.get("DISPLAY"):
        sys.exit("startup_time: no display (run it under xvfb-run -a)")
    love = shutil.which("love")
    if not love:
        print("startup_time: love is not installed; LÖVE's figures are skipped")

    scratch = tempfile.mkdtemp(prefix="startup_time.")
    with_device = os.path.join(scratch, "home")
    os.makedirs(with_device)
    with open(os.path.join(with_device, ".asoundrc"), "w") as f:
        f.write("pcm.!default {\n  type null\n}\n")
    # The scratch HOME only moves ALSA's configuration: caches (Mesa's
    # compiled shaders among them) stay where they are, or the device would
    # be blamed for a cold shader cache.
    cache = os.environ.get("XDG_CACHE_HOME") or os.path.join(os.path.expanduser("~"), ".cache")
    envs = {"no sound device": dict(os.environ),
            "a sound device": dict(os.environ, HOME=with_device, XDG_CACHE_HOME=cache)}
    for env in envs.values():
        env.pop("ENGINE_SILENT_AUDIO", None)
        env.setdefault("LP_NUM_THREADS", "2")

    runners = [(p, lambda env, p=p: player_run(p, args.project, os.path.join(scratch, "data"), env))
               for p in args.player]
    if love:
        runners.append(("love", lambda env: love_run(love, env)))
    times = {(name, kind): [] for name, _ in runners for kind in envs}
    # One untimed run each first: files and shader caches warm.
    for kind, env in envs.items():
        for _, run in runners:
            run(env)
    for _ in range(args.runs):
        # Alternately, so the machine's load falls on every program alike.
        for kind, env in envs.items():
            for name, run in runners:
                times[(name, kind)].append(run(env))
    for kind in envs:
        for name, _ in runners:
            t = times[(name, kind)]
            print(f"{kind:16s} {name:40s} median {statistics.median(t):7.1f} ms  "
                  f"(min {min(t):.1f}, max {max(t):.1f}, n={len(t)})")
    shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    main()
