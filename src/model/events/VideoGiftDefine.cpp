/*
 * Fills the video gift list from its content file.
 */
#include "model/events/VideoGiftDefine.h"

#include "platform/store/ContentLoader.h"

namespace Event {

void VideoGiftDefine::load() {
    loadContent(*this, "data/Event.VideoGiftDefine");
}

} // namespace Event
