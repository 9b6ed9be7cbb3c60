/*
 * Holds the one streaming state and lends it a buffer and version for a scope, saving the old pair
 * first so that nested scopes unwind in order.
 */
#include "core/framework/streaming.h"

namespace kr {

constinit StreamingState detail::TheStreamingState;

StreamingScope::StreamingScope(ByteStream& Buffer, int Version) noexcept
    : FPreviousBuffer(Streaming().Streaming_MS())
    , FPreviousVersion(Streaming().StreamingVersion())
{
    Streaming().SetStreaming_MS(&Buffer);
    Streaming().SetStreamingVersion(Version);
}

StreamingScope::~StreamingScope()
{
    Streaming().SetStreaming_MS(FPreviousBuffer);
    Streaming().SetStreamingVersion(FPreviousVersion);
}

} // namespace kr
