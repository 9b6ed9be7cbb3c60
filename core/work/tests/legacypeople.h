// Builders of the older tagged form of the people of a bill, for tests that
// hand-build what files of earlier versions hold.
#pragma once

#include "tests/support/taggedform.h"

#include "core/framework/currency.h"
#include "core/framework/krstream.h"

#include <QtCore/QString>

