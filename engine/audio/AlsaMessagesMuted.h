#pragma once
// Keeps ALSA from printing its own lines while SDL probes the sound card, for as long as the object lives:
// with no card (or a device that is not there) ALSA writes several lines to stderr while SDL's error already
// says why the device did not open. ALSA prints again once the object is gone.
namespace eng {

class AlsaMessagesMuted {
public:
    AlsaMessagesMuted();
    ~AlsaMessagesMuted();
    AlsaMessagesMuted(const AlsaMessagesMuted&) = delete;
    AlsaMessagesMuted& operator=(const AlsaMessagesMuted&) = delete;
};

}  // namespace eng
