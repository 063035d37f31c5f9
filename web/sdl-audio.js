// SDL's audio code calls these; emcc links them only for its own SDL2 port,
// so the static SDL2 here asks for them by this one name.
mergeInto(LibraryManager.library, {
  blockstep_sdl_audio_needs__deps: ['$autoResumeAudioContext', '$dynCall'],
  blockstep_sdl_audio_needs: function () {}
});
