#!/usr/bin/env python3
"""The page in headless Chromium (SwiftShader's WebGL), served from
127.0.0.1, against the desktop player's headless run (llvmpipe).

web_test.py --www DIR --player PLAYER --package DIR [unittest args]
Exits 77 (skipped) when the page is not built or no Chromium is installed."""
import argparse
import json
import os
import subprocess
import sys
import tempfile
import threading
import time
import unittest
import urllib.parse

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "..", "web"))
import devtools  # noqa: E402
import png  # noqa: E402
import serve  # noqa: E402

WIDTH, HEIGHT = 854, 480
FIXED_DT = "0.0166667"
# Start then plays a normal round, not the guided first one.
TUTORIAL_DONE = "1:renwu_t.JiaoCheng_Tag = 1000"
# What the scripts see of the round, printed by both hosts on one line.
ROUND_STATS = (
    "local R = RoundProbe local hero = R:hero() local o = hero and R:object(hero) or {x = 0, y = 0} "
    "print(string.format('ROUND_STATS state=%d mode=%d time=%.4f kills=%d shisheng=%d nanguaguai=%d "
    "shitouren=%d zuogui=%d coins=%d bosses=%d monsters=%d props=%d moneys=%d hero=%.3f,%.3f', "
    "R:gameState(), R:gameMode(), R:gameTime(), R:killMonster(), R:killShiSheng(), R:killNanGuaGuai(), "
    "R:killShiTouRen(), R:killZuoGui(), R:coins(), R:bosses(), R:listCount('monsters'), R:listCount('props'), "
    "R:listCount('moneys'), o.x, o.y))")
# llvmpipe and SwiftShader differ in how they round texture filtering and
# blending at edges; a pixel counts as different past this much in a channel.
PIXEL_SLACK = 24
MAX_DIFFERENT_PIXELS = 0.01

CONFIG = {}


def page_url(**flags):
    query = []
    for key, value in flags.items():
        key = key.replace("_", "-")
        for v in value if isinstance(value, list) else [value]:
            query.append((key, "" if v is True else str(v)))
    return CONFIG["base"] + "?" + urllib.parse.urlencode(query)


def pixels(data):
    width, height, channels, rows = png.decode(data)
    return width, height, [row[i:i + 3] for row in rows for i in range(0, len(row), channels)]


def difference(a, b):
    """The share of pixels differing past PIXEL_SLACK, the mean channel
    difference, the share differing at all and the largest difference."""
    wa, ha, pa = pixels(a)
    wb, hb, pb = pixels(b)
    if (wa, ha) != (wb, hb):
        raise AssertionError("sizes differ: %dx%d and %dx%d" % (wa, ha, wb, hb))
    different, touched, total, largest = 0, 0, 0, 0
    for x, y in zip(pa, pb):
        d = max(abs(x[i] - y[i]) for i in range(3))
        total += sum(abs(x[i] - y[i]) for i in range(3))
        largest = max(largest, d)
        touched += d > 0
        different += d > PIXEL_SLACK
    n = len(pa)
    return different / n, total / (3.0 * n), touched / n, largest


def lines_with(lines, prefix):
    return [line for line in lines if line.startswith(prefix)]


class Page(unittest.TestCase):
    def setUp(self):
        self.browser = devtools.Chromium(CONFIG["chromium"], WIDTH, HEIGHT)

    def tearDown(self):
        self.browser.close()

    def run_page(self, timeout=180, **flags):
        self.browser.navigate(page_url(**flags))
        self.assertTrue(self.browser.wait_for("window.gameView && gameView.finished()", timeout),
                        "the page did not finish; console: %s" % self.browser.console_lines()[-20:])

    def wait_frames(self, count, timeout=60):
        return self.browser.wait_for("gameView.frameCount() >= %d" % count, timeout)

    def assert_no_errors(self):
        self.assertEqual(self.browser.console_errors(), [])
        self.assertEqual(self.browser.evaluate("gameView.errors()"), [])

    def test_title_is_drawn_without_console_errors(self):
        self.run_page(seed=1, fixed_dt=FIXED_DT, frames=90)
        self.assert_no_errors()
        width, height, image = pixels(self.browser.canvas_png())
        self.assertEqual((width, height), (WIDTH, HEIGHT))
        # The logo's orange letters, the green Start button and its white label.
        logo, button, label = image[70 * width + 290], image[190 * width + 427], image[200 * width + 380]
        self.assertTrue(logo[0] > 200 and 140 < logo[1] < 230 and logo[2] < 150, logo)
        self.assertTrue(button[1] > 180 and button[0] < 200 and button[2] < 170, button)
        self.assertTrue(min(label) > 220, label)

    def test_script_error_is_shown_on_the_page(self):
        cases = [("10:error('the web test broke this')", "the web test broke this"),
                 ("10:engine.Sprite:create('pictures/not-in-the-package.png')",
                  'cannot read "/package/pictures/not-in-the-package.png"')]
        for chunk, message in cases:
            with self.subTest(chunk=chunk):
                self.browser.events.clear()
                self.run_page(frames=20, exec_at=chunk)
                shown = self.browser.evaluate(
                    "getComputedStyle(document.getElementById('error')).display !== 'none' && "
                    "document.getElementById('error-text').textContent")
                self.assertIn(message, shown or "")
                # The console has the player's line for it.
                errors = self.browser.console_errors()
                self.assertTrue(any(message in e for e in errors), errors)

    def test_round_matches_the_desktop_player(self):
        frames, timeline = 1800, os.path.join(HERE, "fixtures", "round.txt")
        execs = [TUTORIAL_DONE] + ["%d:%s" % (f, ROUND_STATS) for f in (600, 1200, frames)]
        with tempfile.TemporaryDirectory() as work:
            shot = os.path.join(work, "desktop.png")
            args = [CONFIG["player"], "--headless", "--project", CONFIG["package"], "--data-dir", work,
                    "--seed", "1", "--fixed-dt", FIXED_DT, "--frames", str(frames), "--input", timeline,
                    "--screenshot", "%d:%s" % (frames, shot)]
            for e in execs:
                args += ["--exec-at", e]
            desktop = subprocess.run(args, capture_output=True, text=True, timeout=600)
            self.assertEqual(desktop.returncode, 0, desktop.stderr)
            with open(shot, "rb") as f:
                desktop_png = f.read()
        self.run_page(timeout=600, seed=1, fixed_dt=FIXED_DT, frames=frames, input="fixtures/round.txt",
                      exec_at=execs)
        self.assert_no_errors()
        desktop_stats = lines_with(desktop.stdout.splitlines(), "ROUND_STATS")
        web_stats = lines_with(self.browser.console_lines(), "ROUND_STATS")
        self.assertEqual(len(desktop_stats), 3)
        self.maxDiff = None
        self.assertEqual(web_stats, desktop_stats)
        self.assertIn("mode=1", desktop_stats[-1])  # a normal round was played
        share, mean, touched, largest = difference(desktop_png, self.browser.canvas_png())
        print("frame %d, SwiftShader against llvmpipe: %.3f%% of pixels differ by more than %d, %.2f%% at all; "
              "mean difference %.3f, largest %d" % (frames, share * 100, PIXEL_SLACK, touched * 100, mean, largest),
              file=sys.stderr)
        self.assertLessEqual(share, MAX_DIFFERENT_PIXELS)

    def test_purchase_survives_a_reload(self):
        buy = ("20:renwu_t.jinbi = renwu_t.jinbi + 500 local before = renwu_t.tilizhi "
               "assert(Skills.buy(1)) print('BOUGHT', renwu_t.tilizhi - before, renwu_t.tilizhi, renwu_t.jinbi)")
        self.run_page(frames=40, exec_at=buy)
        bought = lines_with(self.browser.console_lines(), "BOUGHT")
        self.assertEqual(len(bought), 1)
        self.assertTrue(bought[0].startswith("BOUGHT\t1\t"), bought)
        self.assertTrue(self.browser.wait_for("gameView.savesWritten() > 0 && !Module.saveSyncBusy", 10))
        self.browser.events.clear()
        self.run_page(frames=30, exec_at="20:print('SAVED', renwu_t.tilizhi, renwu_t.jinbi)")
        saved = lines_with(self.browser.console_lines(), "SAVED")
        self.assertEqual(saved, [bought[0].replace("BOUGHT\t1", "SAVED", 1)])
        self.assert_no_errors()

    def set_hidden(self, hidden):
        state = "hidden" if hidden else "visible"
        self.browser.evaluate(
            "Object.defineProperty(document, 'hidden', {value: %s, configurable: true});"
            "Object.defineProperty(document, 'visibilityState', {value: '%s', configurable: true});"
            "document.dispatchEvent(new Event('visibilitychange')); true" % ("true" if hidden else "false", state))

    def test_hiding_the_page_pauses_the_round(self):
        check = ("300:print('PAUSED', tostring(UI.hasDialog(UI.TAG_PAUSE)), "
                 "tostring(engine.Director:getInstance():isPaused()))")
        self.browser.navigate(page_url(seed=1, fixed_dt=FIXED_DT, frames=300, input="fixtures/round.txt",
                                       exec_at=[TUTORIAL_DONE, check]))
        self.assertTrue(self.wait_frames(120))
        self.set_hidden(True)
        self.assertTrue(self.browser.evaluate("gameView.inBackground()"))
        hidden_at = self.browser.evaluate("gameView.frameCount()")
        time.sleep(0.5)
        self.assertEqual(self.browser.evaluate("gameView.frameCount()"), hidden_at)  # no frames while away
        self.set_hidden(False)
        self.assertFalse(self.browser.evaluate("gameView.inBackground()"))
        self.assertTrue(self.browser.wait_for("gameView.finished()", 60))
        self.assertEqual(lines_with(self.browser.console_lines(), "PAUSED"), ["PAUSED\ttrue\ttrue"])
        self.assert_no_errors()

    def test_lost_context_keeps_the_game_drawing(self):
        flags = dict(seed=1, fixed_dt=FIXED_DT, frames=400)
        self.run_page(**flags)
        unbroken = self.browser.canvas_png()
        self.browser.navigate(page_url(**flags))
        self.assertTrue(self.wait_frames(100))
        self.browser.evaluate("Module.lostContext = Module.canvas.getContext('webgl')"
                              ".getExtension('WEBGL_lose_context'); Module.lostContext.loseContext(); true")
        self.assertTrue(self.browser.wait_for("Module.ctx && Module.ctx.isContextLost()", 10))
        lost_at = self.browser.evaluate("gameView.frameCount()")
        time.sleep(0.3)
        self.assertEqual(self.browser.evaluate("gameView.frameCount()"), lost_at)  # no frames without it
        self.browser.evaluate("Module.lostContext.restoreContext(); true")
        self.assertTrue(self.browser.wait_for("gameView.finished()", 60))
        # The same frame as without the loss, drawn whole with its textures made anew.
        share = difference(unbroken, self.browser.canvas_png())[0]
        self.assertLessEqual(share, MAX_DIFFERENT_PIXELS)
        self.assertEqual(self.browser.evaluate("gameView.errors()"), [])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--www", required=True)
    parser.add_argument("--player", required=True)
    parser.add_argument("--package", required=True)
    options, rest = parser.parse_known_args()
    if not os.path.exists(os.path.join(options.www, "index.html")):
        print("web_test: no page in %s (build it with ./game.sh web)" % options.www)
        return 77
    chromium = devtools.find_chromium()
    if not chromium:
        print("web_test: no Chromium installed")
        return 77
    # The page and its test fixtures from one server.
    root = tempfile.mkdtemp(prefix="web-test-root-")
    for name in os.listdir(options.www):
        os.symlink(os.path.join(os.path.abspath(options.www), name), os.path.join(root, name))
    os.symlink(os.path.join(HERE, "fixtures"), os.path.join(root, "fixtures"))
    server = serve.serve(root)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    CONFIG.update(chromium=chromium, player=options.player, package=options.package,
                  base="http://127.0.0.1:%d/" % server.server_address[1])
    result = unittest.main(argv=[sys.argv[0]] + rest, exit=False, verbosity=2).result
    server.shutdown()
    return 0 if result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
