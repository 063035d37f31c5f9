// The player's data folder in the browser: SDL's pref path (/libsdl) is an
// IndexedDB file system, loaded before main starts and written back after
// every preference commit (persistDataFolder in DataFolder.cpp).
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  var root = '/libsdl';
  var data = {
    writes: 0,    // commits the game reported
    saved: 0,     // commits known to be in IndexedDB
    failed: '',   // why saving stopped, if it did
    queued: false,
    busy: false,
    again: false,
    lastStamp: 0,
    lastStart: 0,
    // A commit: one write-back once the current task is over, so that the
    // writes of one frame go together and nothing else runs before it starts.
    save: function () {
      data.writes++;
      if (data.queued || data.failed) return;
      data.queued = true;
      queueMicrotask(function () {
        data.queued = false;
        data.flush();
      });
    },
    flush: function () {
      if (data.busy) {
        data.again = true;
        return;
      }
      data.busy = true;
      var upTo = data.writes;
      data.restamp();
      FS.syncfs(false, function (err) {
        data.busy = false;
        if (err) {
          data.failed = String(err);
          console.error('blockstep: cannot save the game in this browser (' + err + ')');
          return;
        }
        data.saved = upTo;
        if (data.again) {
          data.again = false;
          data.flush();
        }
      });
    },
    // IndexedDB keeps a file when its time differs from the stored one, in
    // milliseconds: a file written again within the millisecond of the last
    // write-back would be skipped. Files touched since then get a time later
    // than any given before.
    restamp: function () {
      var now = Date.now();
      var stamp = Math.max(now, data.lastStamp + 1);
      (function walk(dir) {
        FS.readdir(dir).forEach(function (name) {
          if (name === '.' || name === '..') return;
          var path = dir + '/' + name;
          var st = FS.stat(path);
          if (FS.isDir(st.mode)) walk(path);
          else if (st.mtime.getTime() >= data.lastStart) FS.utime(path, stamp, stamp);
        });
      })(root);
      data.lastStamp = stamp;
      data.lastStart = now;
    }
  };
  Module['blockstepData'] = data;
  FS.mkdir(root);
  FS.mount(IDBFS, {}, root);
  addRunDependency('blockstep-data');
  FS.syncfs(true, function (err) {
    if (err) {
      // Writing back now would replace what is stored with an empty folder.
      data.failed = 'the saved game could not be read (' + err + ')';
      console.warn('blockstep: ' + data.failed + '; this session is not saved');
    }
    removeRunDependency('blockstep-data');
  });
});
