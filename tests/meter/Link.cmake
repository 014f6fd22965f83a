# Tests of the serial port, the meter link and the link window.
kvr_add_test(NAME test_meter_link SOURCES test_meter_link.cpp LinkFakes.h LIBS kvr_meter kvr_testsupport)
