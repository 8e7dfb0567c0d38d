# Plays the ABC file SCORE on the instruments of SOUNDFONT and records it as the WAV file TAKE.
# Run with `cmake -P`; ABC2MIDI and FLUIDSYNTH name the two programs.

# Both programs exit with 0 after a wrong note or an unreadable file, so their words count too.
function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE log ERROR_VARIABLE log)
  if(NOT status EQUAL 0 OR log MATCHES "[Ee]rror|Warning in line")
    message(FATAL_ERROR "${ARGV0} could not render ${SCORE} (exit status ${status}):\n${log}")
  endif()
endfunction()

run("${ABC2MIDI}" "${SCORE}" -o "${TAKE}.mid")

# The empty command file keeps the builder's own ~/.fluidsynth out of the recording.
run("${FLUIDSYNTH}" --quiet --no-shell --no-midi-in --load-config /dev/null
    --sample-rate 44100 --audio-file-format s24 --chorus 0
    -o synth.reverb.room-size=0.7 -o synth.reverb.damp=0.4
    -o synth.reverb.width=1 -o synth.reverb.level=0.6
    --fast-render "${TAKE}" "${SOUNDFONT}" "${TAKE}.mid")
