// Stands in for SDL2_mixer in a test: a library by its name without its functions.
extern "C" int glimmer_broken_mixer() {
  return 0;
}
