#include "platform/audio/AudioClip.h"

#include "platform/app/Debug.h"

std::shared_ptr<const AudioClip> AudioClip::Deferred(std::string name, size_t frames, Maker make) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->_frames = frames;
    clip->_make = std::move(make);
    return clip;
}

const std::vector<int16_t>& AudioClip::Samples() const {
    if (!_make) return samples;
    std::call_once(_made, [this] {
        _deferred = _make();
        // The length was promised before the samples existed; hold the clip to it.
        _deferred.resize(_frames, 0);
    });
    return _deferred;
}
