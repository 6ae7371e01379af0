// The module exports (being written).
