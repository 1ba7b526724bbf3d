// The game library is empty until its first folder has sources.
