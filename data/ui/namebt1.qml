// An entry of one of a sheet's lists.
NameChip {}
