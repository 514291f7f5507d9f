#!/usr/bin/env python3
"""The page's figures (a benchmark, never a test): its download size raw and
gzipped, the time from navigation to the title's first frame, and the mean
frame work time of a normal round in headless Chromium (SwiftShader) beside
the desktop player's headless run (llvmpipe). Medians of RUNS runs.

bench/web_page.py WWW_DIR PLAYER PACKAGE [RUNS]"""
import gzip
import json
import os
import statistics
import subprocess
import sys
import tempfile
import threading

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "web"))
sys.path.insert(0, os.path.join(HERE, "..", "web"))
import devtools  # noqa: E402
import serve  # noqa: E402

FRAMES = 1800
TIMELINE = os.path.join(HERE, "..", "tests", "web", "fixtures", "round.txt")
TUTORIAL_DONE = "1:renwu_t.JiaoCheng_Tag = 1000"


def sizes(www):
    raw = packed = 0
    for name in sorted(os.listdir(www)):
        with open(os.path.join(www, name), "rb") as f:
            data = f.read()
        raw += len(data)
        packed += len(gzip.compress(data, 9))
        print("  %-12s %10d bytes, gzip %10d" % (name, len(data), len(gzip.compress(data, 9))))
    return raw, packed


def browser_run(base, chromium):
    browser = devtools.Chromium(chromium, 854, 480)
    try:
        browser.navigate(base + "?seed=1&fixed-dt=0.0166667&frames=%d&input=fixtures/round.txt&exec-at=%s"
                         % (FRAMES, TUTORIAL_DONE.replace(" ", "%20")))
        if not browser.wait_for("window.gameView && gameView.finished()", 600):
            raise RuntimeError("the page did not finish")
        return browser.evaluate("Module.firstFrameTime"), browser.evaluate("gameView.stats()")
    finally:
        browser.close()


def player_run(player, package):
    with tempfile.TemporaryDirectory() as data:
        out = subprocess.run([player, "--headless", "--project", package, "--data-dir", data, "--seed", "1",
                              "--fixed-dt", "0.0166667", "--frames", str(FRAMES), "--input", TIMELINE,
                              "--exec-at", TUTORIAL_DONE, "--stats"],
                             capture_output=True, text=True, check=True).stdout
    return json.loads(out.strip().splitlines()[-1])


def main():
    if len(sys.argv) < 4:
        print(__doc__, file=sys.stderr)
        return 2
    www, player, package = sys.argv[1:4]
    runs = int(sys.argv[4]) if len(sys.argv) > 4 else 3
    raw, packed = sizes(www)
    print("download: %.2f MB raw, %.2f MB gzip" % (raw / 1e6, packed / 1e6))

    root = tempfile.mkdtemp(prefix="web-bench-")
    for name in os.listdir(www):
        os.symlink(os.path.abspath(os.path.join(www, name)), os.path.join(root, name))
    os.symlink(os.path.dirname(os.path.abspath(TIMELINE)), os.path.join(root, "fixtures"))
    server = serve.serve(root)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    base = "http://127.0.0.1:%d/" % server.server_address[1]
    chromium = devtools.find_chromium()
    first, web_mean, web_logic, web_draw, desk_mean, desk_logic, desk_draw = [], [], [], [], [], [], []
    for _ in range(runs):
        t, stats = browser_run(base, chromium)
        first.append(t)
        web_mean.append(stats["mean_ms"])
        web_logic.append(stats["logic_ms"])
        web_draw.append(stats["draw_ms"])
        stats = player_run(player, package)
        desk_mean.append(stats["mean_ms"])
        desk_logic.append(stats["logic_ms"])
        desk_draw.append(stats["draw_ms"])
    server.shutdown()
    m = statistics.median
    print("navigation to the title's first frame: %.0f ms" % m(first))
    print("round of %d frames, mean frame work (logic + draw):" % FRAMES)
    print("  page, SwiftShader:  %.3f ms (%.3f + %.3f)" % (m(web_mean), m(web_logic), m(web_draw)))
    print("  player, llvmpipe:   %.3f ms (%.3f + %.3f)" % (m(desk_mean), m(desk_logic), m(desk_draw)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
