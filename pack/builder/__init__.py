"""The pack builder: shared tools here, one writer for each file format in steps/."""
