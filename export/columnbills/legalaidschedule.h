// The schedule of inter partes costs at legal-aid rates: the inter partes
// work of the bill priced at legal-aid rates, laid out as the three-column
// table bill under its own court heading and title.
//
// It is never exported alone: the export run gives it a host, the inter
// partes column bill whose numbering it follows. The host first walks the
// bill without writing, storing on each line the number it would print;
// the schedule then prints those numbers, so that an item that is number 7
// in the bill is number 7 here, although the schedule holds only some of
// the bill's items. Without a host it numbers its own items.
#pragma once

#include "export/columnbills/threecoltable.h"

class TCLSScheduleTableTemplate : public T3ColTable
{
public:
    using T3ColTable::T3ColTable;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // The table defaults; then a legal-aid schedule without inter partes
    // funding, whatever the registry entry says.
    void DefaultValues() override;
    QString OldSettingsFileName() const override;
    // The column-bill base's, then the schedule rates are wanted.
    void SetTemplateVariables(TExportingDocument* Doc) override;

    // The court heading.
    void ExportCourtText(const QString& s, const QString& s2, bool Tramlines, const QStringList* Notes) override;
    void ExportSimpleText(const QString& s) override;
    void ExportCasePartyText(const QString& s, const QString& s2, const QString& s3,
                             const QStringList* Notes) override;
    // The schedule's title, ruled, and an empty row.
    void ExportHeadingTail(TExportingDocument* Doc) override;

    // The court heading, then the three-column table. With graphic column
    // lines the heading stands alone and the table starts on the next page.
    void ExportBillBody(TExportingBill* Bill, TDummyExport DummyExport) override;

    // One row of one cell, ruled above and below when Ruled.
    void ExportTextRow(const TRTFText& Text, bool Ruled, const QStringList* Notes);
};
