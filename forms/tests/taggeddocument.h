// The older tagged form of an export document's base fields, shared by the
// tests of this folder's documents.
#pragma once

#include "core/framework/streaming.h"
#include "tests/support/taggedform.h"
#include "tests/support/versionscope.h"

using kr::test::StreamingVersionScope;

// The persistent fields and the document options a file of that version
// holds, all options left off.
inline void TaggedDocumentHead(kr::ByteStream& S, int Version, int32_t Id = 4001)
{
    TagInt(S, Id);
    TagInt(S, 0); // display index
    TagDate(S, 45000.0);
    if (Version >= 113)
        for (int i = 0; i < 3; ++i)
            TagBool(S, false);
    if (Version >= 117) {
        for (int i = 0; i < 4; ++i)
            TagBool(S, false);
        for (int i = 0; i < 5; ++i)
            TagInt(S, 0);
    }
}

