// The court heading as table rows, shared by the documents that write it
// above a table of their own (the phase breakdown, the legal-aid
// schedule): rows from HeadingLeft to HeadingRight, without borders.
#pragma once

#include "writers/rtftypes.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>

class TkrRTFEngine;

namespace kr::columns {

constexpr int32_t HeadingLeft = 964;
constexpr int32_t HeadingRight = 10090;

// A party row: an empty or label cell, the name, and the status
// right-aligned with Notes attached. The texts are evaluated phrases (RTF
// whose data arrive escaped).
void WriteCasePartyRow(TkrRTFEngine& RTF, const QString& s, const QString& s2, const QString& s3,
                       const QStringList* Notes);

} // namespace kr::columns
