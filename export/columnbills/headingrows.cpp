/*
 * Writes one borderless three-cell row of the court heading through the writer it is given,
 * defining the cells, then filling them, then closing the row.
 */
#include "export/columnbills/headingrows.h"

#include "export/columnbills/tablehelpers.h"
#include "export/model/notelines.h"
#include "writers/rtfengine.h"

namespace kr::columns {

void WriteCasePartyRow(TkrRTFEngine& RTF, const QString& s, const QString& s2, const QString& s3,
                       const QStringList* Notes)
{
    for (int32_t Edge : {2250, 7840, HeadingRight})
        RTF.CellDef(Edge, -1, -1, -1, -1, mtNone, vaBottom, 0, -1, White, 100);
    // Kept in a local because its address is passed below; an empty list becomes a null pointer.
    const QList<TRTFText> NoteLines = kr::NoteLinesRTF(Notes);
    RTF.CellContents(TRTFText::Fragment(s), pkNone, paLeft);
    RTF.CellContents(TRTFText::Fragment(s2), pkNone, paLeft);
    RTF.CellContents(TRTFText::Fragment(s3), pkNone, paRight, NoteLines.isEmpty() ? nullptr : &NoteLines);
    RTF.MakeRow(HeadingLeft, 0, false, pkNone, -1);
}

} // namespace kr::columns
