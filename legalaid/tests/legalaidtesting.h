// Shared helpers of the legal-aid tests: the older tagged form of the
// fixed-fee settings, over the transfer helpers of every test.
#pragma once

#include "legalaid/legalaidtypes.h"
#include "tests/support/transfertesting.h"

namespace kr::test {

// The tagged form of a settings object of a version (fixed fee 1000 at 75%,
// threshold 1500, two clients at the start, two or more retained): base,
// then the class's own part.
inline void TagSettings(kr::ByteStream& S, int Version, bool PrivateLaw)
{
    TagAssessmentHead(S, 501);
    if (Version < 77)
        return;
    TagBool(S, true); // dropped
    TagMoney(S, Currency::FromPounds(1000)); // fixed fee
    TagMoney(S, Currency::FromPounds(20));   // VAT rate
    TagMoney(S, Currency::FromPounds(75));   // percentage
    TagBool(S, true);                          // other providers acted
    TagBool(S, false);                         // half fee
    TagInt(S, ccfCounty);
    if (Version >= 80)
        TagInt(S, cbNo); // counsel paid
    if (Version >= 84) {
        TagBool(S, true);
        TagMoney(S, Currency::FromPounds(5));
    }
    if (Version >= 85) {
        TagMoney(S, Currency::FromPounds(1500)); // threshold fee
    }
    if (Version >= 152) {
        TagInt(S, ccsTwo);
        TagInt(S, clrTwoOrMore);
    }
    if (Version >= 167)
        TagInt(S, ffp2011);
    if (PrivateLaw) {
        TagInt(S, cprrLondon);
        TagInt(S, cbYes);
        TagInt(S, cbNo);
        TagInt(S, cbYes);
        TagInt(S, cbNo);
        TagBool(S, true);
        if (Version >= 184)
            TagText(S, QStringLiteral("all levels"));
    } else {
        TagInt(S, puaSingle);
        TagInt(S, purSouth);
        TagInt(S, pucParent);
        if (Version >= 152)
            TagBool(S, false);
        if (Version >= 179)
            TagBool(S, true);
    }
}

} // namespace kr::test
