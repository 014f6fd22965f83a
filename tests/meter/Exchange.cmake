# Tests of the datalog exchange, its text readers, the replay source and the
# virtual meter.
kvr_add_test(NAME test_meter_text SOURCES test_meter_text.cpp LIBS kvr_meter kvr_testsupport)
kvr_add_test(NAME test_datalog_fixtures SOURCES test_datalog_fixtures.cpp RecordingSink.h
             LIBS kvr_meter kvr_testsupport)
kvr_add_test(NAME test_datalog_exchange SOURCES test_datalog_exchange.cpp MeterLoopback.h RecordingSink.h
             LIBS kvr_meter kvr_document kvr_metersim kvr_testsupport)
kvr_add_test(NAME test_virtual_meter SOURCES test_virtual_meter.cpp LIBS kvr_metersim Qt6::Core)
kvr_add_test(NAME test_metersim_pty SOURCES test_metersim_pty.cpp RecordingSink.h LinkFakes.h
             LIBS kvr_meter kvr_settings kvr_testsupport)
add_dependencies(test_metersim_pty kelvora-metersim)
