#include "core/framework/streaming.h"

namespace kr {

StreamingState& Streaming() noexcept
{
    static StreamingState State;
    return State;
}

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
