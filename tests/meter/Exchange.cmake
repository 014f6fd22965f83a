# Tests of the datalog exchange, its text readers, the replay source and the
# virtual meter.
kvr_add_test(NAME test_meter_text SOURCES test_meter_text.cpp LIBS kvr_meter kvr_testsupport)
