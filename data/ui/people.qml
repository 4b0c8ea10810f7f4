// The people tab, and the items tab too: the controller adds the rows.
TabPanel {}
