// Makes the bill and electronic-bill document classes known by name, so
// that the case details can make their documents.
#pragma once

void RegisterBillModelClasses();
