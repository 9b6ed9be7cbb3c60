// The program-wide state of the binary transfer: the streaming buffer (the
// memory stream of the case-file body or an undo snapshot, set only while
// one is written or read), the data version of what is being read, and the
// highest data version the tagged reader knows.
//
// The command hub answers StreamingVersion and Streaming_MS by forwarding
// here. Every transfer primitive writes to or reads from the buffer while it
// is set, and to or from XML otherwise. Set it with StreamingScope, which puts
// back what was there when it ends (also when a read error unwinds it).
#pragma once

namespace kr {

class ByteStream;

// The data version of what this program writes.
inline constexpr int CurrentDataVersion = 279;

class StreamingState
{
public:
    // The buffer while a body is transferred, else nullptr.
    ByteStream* Streaming_MS() const noexcept { return FStreaming_MS; }
    void SetStreaming_MS(ByteStream* Value) noexcept { FStreaming_MS = Value; }

    // The data version of the body being read (CurrentDataVersion when
    // writing); classes gate their fields on it.
    int StreamingVersion() const noexcept { return FStreamingVersion; }
    void SetStreamingVersion(int Value) noexcept { FStreamingVersion = Value; }

    // Tags above it are unknown fields to the tagged reader.
    int HighestKnownDataVersion() const noexcept { return FHighestKnownDataVersion; }
    void SetHighestKnownDataVersion(int Value) noexcept { FHighestKnownDataVersion = Value; }

private:
    ByteStream* FStreaming_MS = nullptr;
    int FStreamingVersion = CurrentDataVersion;
    int FHighestKnownDataVersion = CurrentDataVersion;
};

namespace detail {
// The one instance (constant-initialised, so usable from any static
// initialiser). Reached through Streaming().
extern constinit StreamingState TheStreamingState;
} // namespace detail

// The one instance. (Inline: every field of a body read asks for it.)
inline StreamingState& Streaming() noexcept
{
    return detail::TheStreamingState;
}

// Sets the buffer and the streaming version for its lifetime.
class StreamingScope
{
public:
    explicit StreamingScope(ByteStream& Buffer, int Version = CurrentDataVersion) noexcept;
    ~StreamingScope();
    StreamingScope(const StreamingScope&) = delete;
    StreamingScope& operator=(const StreamingScope&) = delete;

private:
    ByteStream* FPreviousBuffer;
    int FPreviousVersion;
};

} // namespace kr
