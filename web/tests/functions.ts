// Functions that the page's tests share.

// The column of the symmetric function of seven variables that is 1 where as many of them
// as one of the counts are: of one or two, more than 200,000 shortest answers; of three
// or four, a search that runs for minutes.
export function symmetric(...counts: number[]): string {
  return Array.from({ length: 128 }, (_, row) => (counts.includes(row.toString(2).split('1').length - 1) ? '1' : '0')).join('');
}
