// The page around the game: the player's flags from the URL, the saved
// progress in IndexedDB, errors shown on the page, the fullscreen button,
// and the read-only test view (window.gameView).
(function () {
  var params = new URLSearchParams(window.location.search);
  var status = document.getElementById('status');
  var errors = [];
  var consoleLines = [];

  // "?seed=1&fixed-dt=0.0166667&frames=1800" is "--seed 1 --fixed-dt
  // 0.0166667 --frames 1800"; a flag without a value ("?stats") is a switch.
  // "input" names a timeline file by URL; it is fetched into the page.
  var args = [];
  var inputUrl = null;
  params.forEach(function (value, key) {
    if (key === 'input') { inputUrl = value; args.push('--input', '/tmp/input.txt'); return; }
    args.push('--' + key);
    if (value !== '') args.push(value);
  });
  Module['arguments'] = args;
  Module['canvas'] = document.getElementById('canvas');

  function showError(text) {
    var box = document.getElementById('error');
    var body = document.getElementById('error-text');
    body.textContent += (body.textContent ? '\n' : '') + text;
    box.style.display = 'block';
    status.style.display = 'none';
  }
  Module['showError'] = showError;

  // The library's log lines, as the player writes them to stderr: a script
  // error or an unreadable package file is also shown on the page.
  function isError(line) {
    return /^\[lua\] /.test(line) || line.indexOf('Lua chunk failed') >= 0 ||
           /^\[file\] cannot read/.test(line) || /^web: /.test(line) && !/WebGL context/.test(line);
  }
  Module['print'] = function (line) { consoleLines.push(line); console.log(line); };
  Module['printErr'] = function (line) {
    consoleLines.push(line);
    if (isError(line)) {
      errors.push(line);
      console.error(line);
      showError(line);
    } else {
      console.warn(line);
    }
  };
  Module['onAbort'] = function (what) { errors.push('abort: ' + what); showError('The game stopped: ' + what); };
  Module['setStatus'] = function (text) { if (status) status.textContent = text; };
  Module['monitorRunDependencies'] = function (left) { if (left === 0 && status) status.style.display = 'none'; };

  Module['preRun'] = Module['preRun'] || [];
  Module['preRun'].push(function () {
    FS.mkdir('/data');
    FS.mount(IDBFS, {}, '/data');
    addRunDependency('saved-progress');
    FS.syncfs(true, function (error) {
      if (error) console.warn('[web] no saved progress read from IndexedDB: ' + error);
      removeRunDependency('saved-progress');
    });
    if (inputUrl) {
      addRunDependency('input-timeline');
      fetch(inputUrl).then(function (r) {
        if (!r.ok) throw new Error(r.status + ' ' + r.statusText);
        return r.text();
      }).then(function (text) {
        FS.writeFile('/tmp/input.txt', text);
      }).catch(function (e) {
        Module.printErr('web: cannot fetch the input timeline ' + inputUrl + ': ' + e.message);
      }).then(function () { removeRunDependency('input-timeline'); });
    }
  });

  document.getElementById('fullscreen').addEventListener('click', function () {
    var page = document.documentElement;
    if (document.fullscreenElement) document.exitFullscreen();
    else if (page.requestFullscreen) page.requestFullscreen();
  });

  // For tests: looks, never changes anything.
  window.gameView = {
    frameCount: function () { return Module['_web_frame_count'] ? Module['_web_frame_count']() : 0; },
    finished: function () { return !!(Module['_web_finished'] && Module['_web_finished']()); },
    inBackground: function () { return !!(Module['_web_in_background'] && Module['_web_in_background']()); },
    stats: function () {
      return Module['_web_stats_json'] ? JSON.parse(UTF8ToString(Module['_web_stats_json']())) : null;
    },
    errors: function () { return errors.slice(); },
    console: function () { return consoleLines.slice(); },
    savesWritten: function () { return Module['saveSyncCount'] || 0; },
    screenshot: function () { return Module['canvas'].toDataURL('image/png'); }
  };
})();
