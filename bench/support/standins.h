// Stand-ins for the records a part holds whose classes are not built yet
// (its travelling and waiting): a record of one text, registered under the
// class name the part asks for, so that whole case files can be written and
// read by benchmarks, tests and fuzz targets. Header-only.
#pragma once

#include "core/framework/classinfo.h"
#include "core/framework/krobj.h"
#include "core/framework/transfer.h"

namespace kr::bench {

class StandInTW : public TKRPersistent
{
public:
    using TKRPersistent::TKRPersistent;
    static const TkrClassInfo& StaticClass() { return kr::ClassInfoFor<StandInTW, TKRPersistent>("TTW"); }
    const TkrClassInfo& ClassType() const override { return StaticClass(); }
    QString Text;
    void XMLTransfer(bool ToXML, TXmlNode Node) override
    {
        TKRPersistent::XMLTransfer(ToXML, Node);
        TransferString(ToXML, Node, u"Text", Text);
    }
};

// Registers each stand-in whose name no real class has taken.
inline void RegisterStandIns()
{
    if (!kr::FindClass(QStringLiteral("TTW")))
        kr::RegisterClass(StandInTW::StaticClass());
}

} // namespace kr::bench
