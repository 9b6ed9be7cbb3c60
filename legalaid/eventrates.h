// Event rates: one named set of fixed amounts that an events-model case plan
// pays per procedural event (per attended event, per over-run, per
// under-run). The case plan keeps three ordered lists of them, for the
// solicitor, junior counsel and leading counsel; the first set of each list
// is the plan's own, further sets are added by the user (editable). A
// solicitor's set also holds the amounts for events attended with counsel
// and for events nobody attends.
#pragma once

#include "core/framework/currency.h"
#include "core/framework/krobj.h"
#include "legalaid/legalaidtypes.h"

#include <QtCore/QString>

#include <cstdint>

class TEventRate : public TKRPersistent
{
public:
    // Construction: a set of the kind under the owner (the case plan), with
    // the kind's own description and zero amounts.
    TEventRate(TEventFEType aFEType, TGridObject* aParent, bool aEditable);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // "Solicitor", "Junior Counsel" or "Leading Counsel".
    static QString DefaultDescription(TEventFEType Kind);

    // Fields
    TEventFEType FEType() const { return FFEType; }
    bool Editable() const { return FEditable; }
    const QString& Description() const { return FDescription; }
    void SetDescription(const QString& Value);
    Currency Event() const { return FEvent; }
    void SetEvent(Currency Value);
    Currency OverRun() const { return FOverRun; }
    void SetOverRun(Currency Value);
    Currency UnderRun() const { return FUnderRun; }
    void SetUnderRun(Currency Value);

    // The amounts as texts: empty for zero, else two decimals. The text
    // setters read typed money: empty text is 0; text that is no number
    // keeps the amount and gives false, for the window to say so.
    QString EventStr() const;
    bool SetEventStr(const QString& Value);
    QString OverRunStr() const;
    bool SetOverRunStr(const QString& Value);
    QString UnderRunStr() const;
    bool SetUnderRunStr(const QString& Value);

    // The amount of a kind; a counsel set knows only the attended event,
    // the over-run and the under-run, and gives 0 for the other kinds.
    virtual Currency EventRate(TEventRateType Kind) const;
    // The amount an advocate's attendance at a procedural event earns.
    Currency EventRate(TEventType Event, TProcEventType ProcEvent) const;
    // The same amounts as texts, empty for zero and for kinds not known.
    QString EventRateStr(TEventRateType Kind) const;
    QString EventRateStr(TEventType Event, TProcEventType ProcEvent) const;

    // Overrides
    void Assign(const TGridItem* Source) override;
    void Merge(TGridItem* Ob) override;
    void XMLTransfer(bool ToXML, TXmlNode Node) override;

private:
    Currency FEvent;
    Currency FOverRun;
    Currency FUnderRun;
    QString FDescription;
    TEventFEType FFEType;
    bool FEditable;
};

// Every junior-counsel and leading-counsel set.
class TCounselEventRate : public TEventRate
{
public:
    using TEventRate::TEventRate;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;
};

class TSolicitorEventRate : public TEventRate
{
public:
    TSolicitorEventRate(TEventFEType aFEType, TGridObject* aParent, bool aEditable);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // Fields
    Currency EventWithCounsel() const { return FEventWithCounsel; }
    void SetEventWithCounsel(Currency Value);
    Currency OverRunWithCounsel() const { return FOverRunWithCounsel; }
    void SetOverRunWithCounsel(Currency Value);
    Currency UnderRunWithCounsel() const { return FUnderRunWithCounsel; }
    void SetUnderRunWithCounsel(Currency Value);
    Currency NoAttendance() const { return FNoAttendance; }
    void SetNoAttendance(Currency Value);

    QString EventWithCounselStr() const;
    bool SetEventWithCounselStr(const QString& Value);
    QString OverRunWithCounselStr() const;
    bool SetOverRunWithCounselStr(const QString& Value);
    QString UnderRunWithCounselStr() const;
    bool SetUnderRunWithCounselStr(const QString& Value);
    QString NoAttendanceStr() const;
    bool SetNoAttendanceStr(const QString& Value);

    // Every kind but none.
    Currency EventRate(TEventRateType Kind) const override;
    using TEventRate::EventRate;

    // Overrides
    void Assign(const TGridItem* Source) override;
    void Merge(TGridItem* Ob) override;
    void XMLTransfer(bool ToXML, TXmlNode Node) override;

private:
    Currency FEventWithCounsel;
    Currency FOverRunWithCounsel;
    Currency FUnderRunWithCounsel;
    Currency FNoAttendance;
};
