// The player's data folder in the browser: SDL's pref path (/libsdl) is an
// IndexedDB file system (emscripten's IDBFS), loaded before main starts and
// written back after every preference commit (persistDataFolder in
// DataFolder.cpp).
//
// The write-back is our own, in IDBFS's format: one read-write transaction
// with the files changed since the last one, issued and committed in the same
// task as the commit itself, so nothing the browser runs later (a reload, a
// closed tab) can come between the two. IDBFS's own sync would first read the
// stored set in a separate transaction, leaving a gap of several
// milliseconds in which a reload loses the write.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  var root = '/libsdl';
  var data = {
    writes: 0,       // commits the game reported
    saved: 0,        // commits known to be in IndexedDB
    failed: '',      // why saving stopped, if it did
    lastFlushMs: 0,  // from issuing the last write-back to IndexedDB's "complete"
    queued: false,
    stored: {},      // paths IndexedDB holds, to delete what the folder no longer has
    lastStart: 0,    // Date.now() when the last write-back read the files

    // A commit. The write-back runs once the frame's task is over, so the
    // writes of one frame go together, and before the browser runs anything else.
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
      var db = IDBFS.dbs[root];
      if (!db) return data.stop('the browser storage is not open');
      var upTo = data.writes;
      var started = performance.now();
      var now = Date.now();
      var tx;
      try {
        tx = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
      } catch (e) {
        return data.stop(e);
      }
      var store = tx.objectStore(IDBFS.DB_STORE_NAME);
      var seen = {};
      data.walk(root, function (path, st, node) {
        seen[path] = true;
        // A file written again within the millisecond of the last read has
        // the same time: ">=" writes it once more rather than never.
        if (data.stored[path] && st.mtime.getTime() < data.lastStart) return;
        var entry = { timestamp: st.mtime, mode: st.mode };
        if (FS.isFile(st.mode)) entry.contents = MEMFS.getFileDataAsTypedArray(node);
        store.put(entry, path);
      });
      Object.keys(data.stored).forEach(function (path) {
        if (!seen[path]) store.delete(path);
      });
      data.stored = seen;
      data.lastStart = now;
      tx.oncomplete = function () {
        data.saved = Math.max(data.saved, upTo);
        data.lastFlushMs = performance.now() - started;
      };
      tx.onerror = function (e) {
        e.preventDefault();
        data.stop(tx.error);
      };
      if (tx.commit) tx.commit();  // send it now rather than at the end of the task
    },

    // Every directory and file below dir, but SQLite's shared-memory index,
    // which it rebuilds from the log on open.
    walk: function (dir, visit) {
      FS.readdir(dir).forEach(function (name) {
        if (name === '.' || name === '..' || /-shm$/.test(name)) return;
        var path = dir + '/' + name;
        var node = FS.lookupPath(path).node;
        var st = FS.stat(path);
        visit(path, st, node);
        if (FS.isDir(st.mode)) data.walk(path, visit);
      });
    },

    stop: function (why) {
      data.failed = String(why);
      console.error('blockstep: cannot save the game in this browser (' + data.failed + ')');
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
    } else {
      data.walk(root, function (path) { data.stored[path] = true; });
      data.lastStart = Date.now();
    }
    removeRunDependency('blockstep-data');
  });
});
