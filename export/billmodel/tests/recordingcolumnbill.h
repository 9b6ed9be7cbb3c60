// A column bill that writes nothing but a log: each call of a line writer
// as one line of text with its flags, so that a test can compare the exact
// order of calls, numbering passes and flags of a walk with what it
// expects. Numbers are taken as a column class takes them.
#pragma once

#include "export/billmodel/columnbill.h"
#include "export/model/exportingschitem.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>

class TRecordingColumnBill : public TColumnBill
{
public:
    explicit TRecordingColumnBill(const QString& Name = QStringLiteral("Recording Bill"), bool CLS = true,
                                  bool IP = true)
        : TColumnBill(Name, QString(), QString(), CLS, IP, false, false, false, QString())
    {
    }

    QStringList Log;
    // Runs before each logged call; a test throws from it to fail a writer.
    std::function<void(const QString& Call)> BeforeCall;
    // Whether the table layout is supported (the traditional layouts: no).
    bool TableLines = true;

    void ExportPartTotals(TExportingBill*, TExportingBillPart*) override { Add(QStringLiteral("PartTotals")); }
    void ExportPhaseTotals(TExportingBillPart*, TExportingBillPhase*) override
    {
        Add(QStringLiteral("PhaseTotals"));
    }
    void ExportPartSummary(TExportingBill*, bool MarkBlanks) override
    {
        Add(QStringLiteral("PartSummary mark=%1").arg(int(MarkBlanks)));
    }
    void ExportBlankLine(bool Schedules) override { Add(QStringLiteral("Blank sch=%1").arg(int(Schedules))); }
    void ExportTextLine(const TRTFText& Text, bool Indent, bool Schedules, const QStringList* Notes) override
    {
        Add(QStringLiteral("Text ind=%1 sch=%2%3 [%4]")
                .arg(int(Indent))
                .arg(int(Schedules))
                .arg(NotesText(Notes), Text.Rtf()));
    }
    void SetupGraphicColumnLines(TExportingBill*) override { Add(QStringLiteral("SetupGraphicColumnLines")); }
    bool SupportsTableLines() const override { return TableLines; }
    void ExportAttendanceLine(const TRTFText& Desc, const TRTFText& Amount, TExportingSchItem* Obj,
                              TExportingBillPart*, bool DoColumns, bool DoNumber, bool DoIndent, bool DoAmount,
                              bool DoSchedules, bool DoAmountLines, bool DoColumnLines, bool DoBlankLineBefore,
                              TDummyExport DummyExport, TClaimType CLSIP, const QStringList* Notes) override
    {
        const QString Number = DoNumber ? TakeItemNumber(Obj, DummyExport, CLSIP) : QString();
        if (DummyExport == deExplore) {
            Add(QStringLiteral("Explore Att stored=%1").arg(Obj ? Obj->StoredItemNumber() : QString()));
            return;
        }
        Add(QStringLiteral("Att no=%1 col=%2 ind=%3 amt=%4 sch=%5 rule=%6 lines=%7 blank=%8 cls=%9%10 [%11|%12]")
                .arg(Number)
                .arg(int(DoColumns))
                .arg(int(DoIndent))
                .arg(int(DoAmount))
                .arg(int(DoSchedules))
                .arg(int(DoAmountLines))
                .arg(int(DoColumnLines))
                .arg(int(DoBlankLineBefore))
                .arg(int(CLSIP))
                .arg(NotesText(Notes), Desc.Rtf(), Amount.Rtf()));
    }
    void ExportDisbursementLine(TExportingSchItem* Ob, TExportingBillPart*, bool DoBlankLineBefore,
                                TDummyExport DummyExport, const QStringList* Notes) override
    {
        const QString Number = TakeItemNumber(Ob, DummyExport, Ob && Ob->CLS() ? ctCLS : ctIP);
        if (DummyExport == deExplore) {
            Add(QStringLiteral("Explore Disb stored=%1").arg(Ob ? Ob->StoredItemNumber() : QString()));
            return;
        }
        Add(QStringLiteral("Disb no=%1 blank=%2%3 [%4]")
                .arg(Number)
                .arg(int(DoBlankLineBefore))
                .arg(NotesText(Notes), Ob ? Ob->Description() : QString()));
    }
    void ExportBodyLine(const TRTFText& Desc, const TRTFText& Amount, bool DoNumber, bool DoIndent,
                        bool DoSchedules, bool DoAmountLines, TDummyExport DummyExport,
                        const QStringList* Notes) override
    {
        // A body line has no number and writes nothing while exploring: the
        // walk is not to call it then, so such a call shows in the log.
        Add(QStringLiteral("%8Body no=%1 ind=%2 sch=%3 rule=%4%5 [%6|%7]")
                .arg(int(DoNumber))
                .arg(int(DoIndent))
                .arg(int(DoSchedules))
                .arg(int(DoAmountLines))
                .arg(NotesText(Notes), Desc.Rtf(), Amount.Rtf())
                .arg(DummyExport == deExplore ? QStringLiteral("Explore ") : QString()));
    }
    void ExportSimpleLine(const TRTFText& Desc, const TRTFText& Amount, bool DoNumber, bool DoIndent,
                          bool DoAmount, bool DoSchedules, bool DoAmountLines, bool DoColumnLines,
                          bool DoBlankLineBefore, const QStringList* Notes) override
    {
        Add(QStringLiteral("Simple no=%1 ind=%2 amt=%3 sch=%4 rule=%5 lines=%6 blank=%7%8 [%9|%10]")
                .arg(int(DoNumber))
                .arg(int(DoIndent))
                .arg(int(DoAmount))
                .arg(int(DoSchedules))
                .arg(int(DoAmountLines))
                .arg(int(DoColumnLines))
                .arg(int(DoBlankLineBefore))
                .arg(NotesText(Notes), Desc.Rtf(), Amount.Rtf()));
    }

    void Add(const QString& Call)
    {
        if (BeforeCall)
            BeforeCall(Call);
        Log.append(Call);
    }

private:
    static QString NotesText(const QStringList* Notes)
    {
        return Notes && !Notes->isEmpty() ? QStringLiteral(" notes=") + Notes->join(u'/') : QString();
    }
};
