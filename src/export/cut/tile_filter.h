#pragma once

#include "mapdb/layers/feature_table.h"

namespace tarnwick {

// Copying part of a tile. The wanted indexes ascend, and the target is empty and of the same kind
// and form as the source.

// The features with the vertices and texts that they use, and a grid that suits them.
void CopyFeatures(const CFeatureTable& source, const CIntArray& wanted, CFeatureTable& target);

// The rows with the texts that they use, which keep their order.
void CompactReferencedRows(const CRecordTable& source, const CIntArray& wanted,
                           CRecordTable& target);

}  // namespace tarnwick
