// The page's side of the game: the runtime's settings, the data folder on the browser's
// persistent storage, the service worker, and the first frame's timing.
'use strict';
(function () {
  var status = document.getElementById('status');
  var copying = false, again = false, frameBegin = 0;

  // Copies the in-memory data folder to the browser's database. The runtime writes every
  // change of the folder in one transaction, so a reload finds the old or the new state.
  // One copy at a time; a change made during a copy is copied once that one ends.
  function persist() {
    if (copying) { again = true; return; }
    copying = true;
    FS.syncfs(false, function (error) {
      copying = false;
      if (error) console.warn('rollhaven: could not keep the data folder: ' + error);
      window.rollhavenSaved = (window.rollhavenSaved || 0) + 1;
      if (again) { again = false; persist(); }
    });
  }

  window.Module = {
    canvas: document.getElementById('canvas'),
    arguments: ['--data-dir', '/data'],
    rollhavenPersist: persist,
    preRun: [function () {
      FS.mkdir('/data');
      FS.mount(IDBFS, {}, '/data');
      Module.addRunDependency('data-folder');
      FS.syncfs(true, function (error) {
        if (error) console.warn('rollhaven: could not read the kept data folder: ' + error);
        Module.removeRunDependency('data-folder');
      });
    }],
    // The cost of each frame (the game's own work, not the wait for the next one), the last
    // 600 kept for the page's tests.
    preMainLoop: function () { frameBegin = performance.now(); },
    postMainLoop: function () {
      var costs = window.rollhavenFrameCosts || (window.rollhavenFrameCosts = []);
      costs.push(performance.now() - frameBegin);
      if (costs.length > 600) costs.shift();
    },
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
    setStatus: function (text) { if (status) status.textContent = text; },
    onRuntimeInitialized: function () {
      window.rollhavenRuntimeMs = performance.now();
      if (status) status.remove();
      status = null;
      // The first drawn frame, measured from navigation.
      requestAnimationFrame(function () {
        requestAnimationFrame(function () {
          window.rollhavenFirstFrameMs = performance.now();
        });
      });
    },
    onAbort: function (what) {
      document.body.insertAdjacentHTML('beforeend',
        '<div id="status">Rollhaven cannot run in this browser (' + String(what) + ').</div>');
    }
  };

  // A hidden tab draws no frames (the game pauses) and plays no sound.
  document.addEventListener('visibilitychange', function () {
    var audio = Module['SDL2'] && Module['SDL2'].audioContext;
    if (!audio) return;
    if (document.hidden) audio.suspend(); else audio.resume();
  });

  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    navigator.serviceWorker.register('sw.js').catch(function (e) {
      console.warn('rollhaven: no offline start: ' + e);
    });
  }
})();
