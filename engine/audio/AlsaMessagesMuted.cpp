#include "engine/audio/AlsaMessagesMuted.h"

#include <alsa/asoundlib.h>

namespace eng {

namespace {

void dropMessage(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/, const char* /*format*/,
                 ...) {}

}  // namespace

AlsaMessagesMuted::AlsaMessagesMuted() { snd_lib_error_set_handler(&dropMessage); }

// A null handler is ALSA's own, which prints to stderr.
AlsaMessagesMuted::~AlsaMessagesMuted() { snd_lib_error_set_handler(nullptr); }

}  // namespace eng
