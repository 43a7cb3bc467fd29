// (empty until the help window is built)
