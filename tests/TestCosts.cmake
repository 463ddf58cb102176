# Read by ctest after the test binary's cases are listed (tagalong_tests_TESTS): what the
# heavy cases take. The long play and screenshot runs carry a cost, so that a fresh
# `ctest -j N`, which knows no times yet, starts them first instead of last; the cases that
# start other drawing processes say how many cores they keep busy, so that ctest starts
# fewer beside them.

# Suites whose cases boot the game and play it for seconds of game time.
set(long_suites
    TenRuns IslandRun ScriptedRun CourseRun CourseIsland CourseWeather RunScreenshot HazardScreenshot HazardTable
    RunFrameAllocation HazardFrameAllocation RunDisplayAllocation RunEndCrash WaterEdgeScreenshot
    TutorialByHand SaveAllCrash RunsBackToBack CourseThingsInPlay PlayPath)
# Two games side by side, each drawing with two rasteriser threads beside its own.
set(four_core_cases GameBinary.ACountOfFramesDrawsTheSamePictureOnEveryRun)
# Eight whole-game players killed and started again side by side.
set(eight_core_cases PlayerKill.EveryKillLeavesAnIntactStoreHoldingOneConsistentSave)

foreach(name IN LISTS tagalong_tests_TESTS)
    string(REGEX REPLACE "^([^/]+/)?([^.]+)\\..*$" "\\2" suite "${name}")
    # ctest reads this file without the project's policies: list(FIND), not IN_LIST.
    list(FIND long_suites "${suite}" long)
    if(long GREATER -1)
        set_tests_properties("${name}" PROPERTIES COST 100)
    endif()
    list(FIND four_core_cases "${name}" four_cores)
    if(four_cores GREATER -1)
        set_tests_properties("${name}" PROPERTIES PROCESSORS 4 COST 100)
    endif()
    list(FIND eight_core_cases "${name}" eight_cores)
    if(eight_cores GREATER -1)
        # Two hundred kills, each a boot and some minutes of play: a loaded machine needs longer.
        set_tests_properties("${name}" PROPERTIES PROCESSORS 8 COST 100 TIMEOUT 900)
    endif()
endforeach()
