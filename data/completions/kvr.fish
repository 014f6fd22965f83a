# fish completion for kvr, the command line of Kelvora.

set -l kvr_commands download dump stats export-csv export-text logbook meter clock chart render print summary history
set -l history_actions import list export check backup
# Before a command; after kvr --history FILE only the commands that use a history.
set -l no_command "not __fish_seen_subcommand_from $kvr_commands"
set -l plain "$no_command; and not __fish_seen_argument -l history"

complete -c kvr -f
complete -c kvr -n $plain -l help -d 'Show the help'
complete -c kvr -n $plain -l version -d 'Show the version'
complete -c kvr -n $no_command -l history -r -F -d 'The readings history to use'
complete -c kvr -n $no_command -a download -d "Download the meter's datalog into a .kvr file"
complete -c kvr -n $plain -a dump -d 'Every field of a .kvr or .kvg file as JSON'
complete -c kvr -n $plain -a stats -d 'The statistics report of a .kvr file'
complete -c kvr -n $plain -a export-csv -d 'The comma-delimited export, or a CSV file'
complete -c kvr -n $plain -a export-text -d 'The text export'
complete -c kvr -n $plain -a logbook -d 'The logbook export'
complete -c kvr -n $plain -a meter -d "Show or change the meter's settings"
complete -c kvr -n $plain -a clock -d "Show or set the meter's clock"
complete -c kvr -n $plain -a chart -d 'A chart of a .kvr file, as a .kvg file'
complete -c kvr -n $plain -a render -d "A .kvg file's chart as a picture"
complete -c kvr -n $plain -a print -d 'The printed report or logbook as PDF'
complete -c kvr -n $no_command -a summary -d 'The one-page summary as PDF'
complete -c kvr -n $no_command -a history -d 'The readings history: import, list, export, check, backup'

# Documents are files, after any command.
complete -c kvr -n "__fish_seen_subcommand_from dump stats export-csv export-text logbook chart render print summary" -F
complete -c kvr -n "__fish_seen_subcommand_from $kvr_commands" -l help -d 'Show the help of the command'
complete -c kvr -n "__fish_seen_subcommand_from download meter clock" -l port -x -a '1 2 3 4' -d 'Serial port COM1 to COM4'
complete -c kvr -n "__fish_seen_subcommand_from download meter clock" -l device -r -d 'Serial device, such as /dev/ttyUSB0'
complete -c kvr -n "__fish_seen_subcommand_from download export-csv export-text logbook chart render print summary" -s o -l output -r -F -d 'The file to write'
complete -c kvr -n "__fish_seen_subcommand_from download" -l capture -r -F -d 'Also write the bytes received'
complete -c kvr -n "__fish_seen_subcommand_from download" -l trace -r -F -d 'Also write a trace of the link'
complete -c kvr -n "__fish_seen_subcommand_from stats" -l json -d 'The statistics as JSON'
complete -c kvr -n "__fish_seen_subcommand_from export-csv" -l oldest-first -d 'The oldest reading first'
complete -c kvr -n "__fish_seen_subcommand_from export-csv" -l plain -d 'A CSV file with a header line'
complete -c kvr -n "__fish_seen_subcommand_from chart" -l kind -x -a 'main target dow timerange xy stacked' -d 'The kind of chart'
complete -c kvr -n "__fish_seen_subcommand_from chart" -l by -x -a 'ranges events' -d 'How the stacked chart groups'
complete -c kvr -n "__fish_seen_subcommand_from render" -l size -x -d 'Width x height in pixels'
complete -c kvr -n "__fish_seen_subcommand_from print" -l selected-none -d 'As with nothing selected'
complete -c kvr -n "__fish_seen_subcommand_from print" -l logbook -d 'The logbook pages'
complete -c kvr -n "__fish_seen_subcommand_from summary" -l from -x -d 'The first day, YYYY-MM-DD'
complete -c kvr -n "__fish_seen_subcommand_from summary" -l to -x -d 'The last day, YYYY-MM-DD'
complete -c kvr -n "__fish_seen_subcommand_from download" -l history -d 'Also keep the download in the readings history'
complete -c kvr -n "__fish_seen_subcommand_from summary" -l history -d 'The readings of the readings history'
complete -c kvr -n "__fish_seen_subcommand_from summary" -l meter -x -d 'The meter in the history, by its serial number'
complete -c kvr -n "__fish_seen_subcommand_from meter; and not __fish_seen_subcommand_from show set clear" -a 'show set clear'
complete -c kvr -n "__fish_seen_subcommand_from meter; and __fish_seen_subcommand_from show set" -a 'all code beeper time-format date-format units punctuation language'
complete -c kvr -n "__fish_seen_subcommand_from meter; and __fish_seen_subcommand_from clear" -l yes -d "Erase the meter's memory"
complete -c kvr -n "__fish_seen_subcommand_from clock; and not __fish_seen_subcommand_from show sync set" -a 'show sync set'

# The readings history's actions, then what each takes.
set -l history_action "__fish_seen_subcommand_from history; and __fish_seen_subcommand_from"
complete -c kvr -n "__fish_seen_subcommand_from history; and not __fish_seen_subcommand_from $history_actions" -a import -d 'Keep .kvr files in the readings history'
complete -c kvr -n "__fish_seen_subcommand_from history; and not __fish_seen_subcommand_from $history_actions" -a list -d 'The meters the history holds'
complete -c kvr -n "__fish_seen_subcommand_from history; and not __fish_seen_subcommand_from $history_actions" -a export -d 'A period of one meter as a .kvr file'
complete -c kvr -n "__fish_seen_subcommand_from history; and not __fish_seen_subcommand_from $history_actions" -a check -d 'Check every page and index of the history'
complete -c kvr -n "__fish_seen_subcommand_from history; and not __fish_seen_subcommand_from $history_actions" -a backup -d 'A consistent copy of the history'
complete -c kvr -n "$history_action import backup" -F
complete -c kvr -n "$history_action export" -l meter -x -d 'The meter, by its serial number'
complete -c kvr -n "$history_action export" -l from -x -d 'The first day, YYYY-MM-DD'
complete -c kvr -n "$history_action export" -l to -x -d 'The last day, YYYY-MM-DD'
complete -c kvr -n "$history_action export" -s o -l output -r -F -d 'The .kvr file or folder to write'
