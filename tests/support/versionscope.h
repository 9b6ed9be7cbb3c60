// Sets the data version that the gated transfers look at (the streaming
// hub's version) for the lifetime of a scope, so a test can write or read
// XML as a file of an older version would hold it.
#pragma once

#include "core/framework/streaming.h"

namespace kr::test {

class StreamingVersionScope
{
public:
    explicit StreamingVersionScope(int Version) : FPrevious(kr::Streaming().StreamingVersion())
    {
        kr::Streaming().SetStreamingVersion(Version);
    }
    ~StreamingVersionScope() { kr::Streaming().SetStreamingVersion(FPrevious); }
    StreamingVersionScope(const StreamingVersionScope&) = delete;
    StreamingVersionScope& operator=(const StreamingVersionScope&) = delete;

private:
    int FPrevious;
};

} // namespace kr::test
