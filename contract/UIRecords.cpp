// The UI message records (being written).
