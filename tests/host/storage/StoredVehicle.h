// A stored vehicle as the module hands it over: ids, make, model, year and
// sales area (starred, as every new record is).
#pragma once

#include "CollectionInfo.h"

inline CollectionInfo Vehicle(const QString& visualId, const QString& brand, const QString& model,
                              const QString& year, const QString& area) {
    CollectionInfo record;
    record.SetVisualId(visualId);
    record.SetBrand(brand);
    record.SetModel(model);
    record.SetYear(year);
    record.SetSellArea(area);
    return record;
}
